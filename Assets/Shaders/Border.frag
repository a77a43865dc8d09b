#version 330 core
// A country's outline ribbon in its owner's colour, brighter in the middle, soft at its edges.
in vec4 v_Color;
in vec2 v_Uv;
uniform vec4 _Color;
out vec4 fragColor;

void main() {
    float across = abs(v_Uv.y * 2.0 - 1.0);
    float alpha = 1.0 - across * across;
    fragColor = vec4(mix(v_Color.rgb, vec3(1.0), 0.35) * _Color.rgb, alpha * _Color.a);
}
