#version 330 core
// Unit's fading copy (falling stages, stealth, fade-outs): blended, with "_Alpha" per renderer.
in vec3 a_Position;
in vec3 a_Normal;
in vec4 a_Color;
uniform mat4 u_ObjectToWorld;
uniform mat4 u_WorldToClip;
out vec3 v_World;
out vec3 v_Normal;
out vec4 v_Color;

void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = mat3(u_ObjectToWorld) * a_Normal;
    v_Color = a_Color;
    gl_Position = u_WorldToClip * world;
}
