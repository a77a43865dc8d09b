#version 330 core
// A line renderer's ribbon: its gradient colour times the material's, soft along its sides.
in vec4 v_Color;
in vec2 v_Uv;
uniform vec4 _Color;
out vec4 fragColor;

void main() {
    float across = abs(v_Uv.y * 2.0 - 1.0);
    fragColor = v_Color * _Color * vec4(1.0, 1.0, 1.0, 1.0 - across * across * across);
}
