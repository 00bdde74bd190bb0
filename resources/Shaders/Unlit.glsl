// Flat colour: _Color x _MainTex x the vertex colour (lines and trails carry
// their colours in the vertices). No lighting.
#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
out vec2 v_TexCoord;
out vec4 v_Color;
void main() {
  v_TexCoord = a_TexCoord;
  v_Color = a_Color;
  gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
#endif

#ifdef FRAGMENT
in vec2 v_TexCoord;
in vec4 v_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
  o_Color = _Color * v_Color * texture(_MainTex, v_TexCoord);
}
#endif
