#version 330 core
in vec3 a_Position;
in vec4 a_Color;
in vec4 a_Uv1;
uniform mat4 u_ObjectToWorld;
uniform mat4 u_WorldToClip;
out vec3 v_World;
out vec4 v_Day;
out vec4 v_Night;
flat out vec3 v_TileCentre;

void main() {
    // A hair above the ocean and the globe's other layers.
    vec3 world = (u_ObjectToWorld * vec4(a_Position, 1.0)).xyz * 1.0015;
    v_World = world;
    v_Day = a_Color;
    v_Night = a_Uv1;
    v_TileCentre = u_ObjectToWorld[3].xyz;
    gl_Position = u_WorldToClip * vec4(world, 1.0);
}
