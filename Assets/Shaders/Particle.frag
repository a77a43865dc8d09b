#version 330 core
// A soft round puff: the particle's colour times the material's, fading to its rim.
in vec4 v_Color;
in vec2 v_Uv;
uniform vec4 _Color;
out vec4 fragColor;

void main() {
    float r = length(v_Uv * 2.0 - 1.0);
    float fade = clamp(1.0 - r, 0.0, 1.0);
    fragColor = v_Color * _Color * vec4(1.0, 1.0, 1.0, fade * fade * (3.0 - 2.0 * fade));
}
