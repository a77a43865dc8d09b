#version 330 core
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Color;
uniform vec3 u_CameraPosition;
uniform vec4 _Color;
uniform float _Alpha;
out vec4 fragColor;

void main() {
    vec3 n = normalize(v_Normal);
    vec3 eye = normalize(u_CameraPosition - v_World);
    float light = 0.45 + 0.55 * abs(dot(n, eye));
    fragColor = vec4(v_Color.rgb * _Color.rgb * light, v_Color.a * _Color.a * _Alpha);
}
