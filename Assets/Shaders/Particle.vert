#version 330 core
// Camera-facing particle quads, built in world space by the renderer.
in vec3 a_Position;
in vec4 a_Color;
in vec2 a_Uv0;
uniform mat4 u_WorldToClip;
out vec4 v_Color;
out vec2 v_Uv;

void main() {
    v_Color = a_Color;
    v_Uv = a_Uv0;
    gl_Position = u_WorldToClip * vec4(a_Position, 1.0);
}
