// Flat colour: _Color x _MainTex x the vertex colour (lines and trails carry
// their colours in the vertices). No lighting. The texture is fetched only in
// the TEXTURED build (a material with more than the 1 x 1 white default).
#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
#ifdef TEXTURED
out vec2 v_TexCoord;
#endif
out vec4 v_Color;
void main() {
#ifdef TEXTURED
  v_TexCoord = a_TexCoord;
#endif
  v_Color = a_Color;
  gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
#endif

#ifdef FRAGMENT
#ifdef TEXTURED
in vec2 v_TexCoord;
uniform sampler2D _MainTex;
#endif
in vec4 v_Color;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
  o_Color = _Color * v_Color;
#ifdef TEXTURED
  o_Color *= texture(_MainTex, v_TexCoord);
#endif
}
#endif
