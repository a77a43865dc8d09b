#version 330 core
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Color;
uniform vec3 u_CameraPosition;
uniform vec4 _Color;
uniform float _Alpha;
out vec4 fragColor;

void main() {
    float facing = abs(dot(normalize(v_Normal), normalize(u_CameraPosition - v_World)));
    fragColor = vec4(v_Color.rgb * _Color.rgb, v_Color.a * _Color.a * _Alpha * sqrt(facing));
}
