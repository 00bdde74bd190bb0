// Lit surface: _Color x _MainTex, lit by the ambient colours and the lights,
// plus _EmissionColor (for things that glow: coins, exits, laser posts).
#ifdef VERTEX
#include "Shaders/Lighting"
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_TexCoord;
uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
uniform mat4 u_ViewProjection;
out vec3 v_Normal;
out vec3 v_WorldPosition;
out vec2 v_TexCoord;
out vec3 v_Light;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  v_WorldPosition = world.xyz;
  vec3 n = normalize(u_NormalMatrix * a_Normal);
  v_Normal = n;
  v_Light = AmbientLight(n) + DirectionalLight(n);
  v_TexCoord = a_TexCoord;
  gl_Position = u_ViewProjection * world;
}
#endif

#ifdef FRAGMENT
#include "Shaders/Lighting"
in vec3 v_Normal;
in vec3 v_WorldPosition;
in vec2 v_TexCoord;
in vec3 v_Light;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
  vec4 albedo = _Color;
  // Flat colours (the 1 x 1 white default) are the common case, and
  // sampling costs a software renderer dearly.
  if (any(greaterThan(textureSize(_MainTex, 0), ivec2(1)))) albedo *= texture(_MainTex, v_TexCoord);
  vec3 light = v_Light;
  if (u_LocalCount > 0) light += LocalLight(normalize(v_Normal), v_WorldPosition);
  o_Color = vec4(albedo.rgb * light + _EmissionColor.rgb, albedo.a);
}
#endif
