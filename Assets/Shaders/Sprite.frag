#version 330 core
// A sprite: its texture tinted by the renderer's and the material's colours.
in vec4 v_Color;
in vec2 v_Uv;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;

void main() {
    vec4 color = texture(_MainTex, v_Uv) * v_Color * _Color;
    if (color.a < 0.01) {
        discard;
    }
    fragColor = color;
}
