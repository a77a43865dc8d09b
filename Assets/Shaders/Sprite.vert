#version 330 core
in vec3 a_Position;
in vec2 a_Uv0;
uniform mat4 u_ObjectToWorld;
uniform mat4 u_WorldToClip;
uniform vec4 u_SpriteRect;   // the sprite's part of its texture: x, y, width, height
uniform vec4 u_SpriteSize;   // x, y: its size in the object's units
uniform vec4 u_SpriteColor;  // the renderer's tint
out vec4 v_Color;
out vec2 v_Uv;

void main() {
    v_Color = u_SpriteColor;
    v_Uv = u_SpriteRect.xy + a_Uv0 * u_SpriteRect.zw;
    vec3 local = vec3(a_Position.xy * u_SpriteSize.xy, 0.0);
    gl_Position = u_WorldToClip * (u_ObjectToWorld * vec4(local, 1.0));
}
