#version 330 core
in vec3 a_Position;
uniform mat4 u_ObjectToWorld;
uniform mat4 u_WorldToClip;
out vec3 v_World;

void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    v_World = world.xyz;
    gl_Position = u_WorldToClip * world;
}
