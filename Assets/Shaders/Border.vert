#version 330 core
in vec3 a_Position;
in vec4 a_Color;
in vec2 a_Uv0;
uniform mat4 u_ObjectToWorld;
uniform mat4 u_WorldToClip;
out vec4 v_Color;
out vec2 v_Uv;

void main() {
    // Above the tile it outlines.
    vec3 world = (u_ObjectToWorld * vec4(a_Position, 1.0)).xyz * 1.003;
    v_Color = a_Color;
    v_Uv = a_Uv0;
    gl_Position = u_WorldToClip * vec4(world, 1.0);
}
