#version 330 core
// A weapon's hit-point bar: a flat strip from x = -0.5 to 0.5 of its own space.
in vec3 a_Position;
uniform mat4 u_ObjectToWorld;
uniform mat4 u_WorldToClip;
out float v_Along;

void main() {
    v_Along = a_Position.x + 0.5;
    gl_Position = u_WorldToClip * (u_ObjectToWorld * vec4(a_Position, 1.0));
}
