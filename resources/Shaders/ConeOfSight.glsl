// A guard's cone of sight: the "SightFan" mesh (a centre vertex and 256 rim
// vertices, rim vertex i carrying uv (i, 1)) laid out in the object's x-z plane.
// Rim vertex i points along
//     a = _SightAngle / 256 * i - _SightAngle / 2   (degrees)
//     direction = (cos a, 0, -sin a)
// which is, turned by the object's yaw, exactly the world direction the cone
// component casts its ray i along; the middle of the fan (a = 0) is the
// object's +x, so a cone under a body that looks along +z is turned -90 degrees
// about y. The mesh has radius 0.5 and the object is scaled to twice the view
// range; vertex i reaches _SightDepthBuffer[i] of the way out, or all of it
// for a negative entry. The 256 depths arrive as 64 vec4s.
#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform float _SightAngle;
uniform vec4 _SightDepthBuffer[64];
out float v_Reach;
void main() {
  int i = int(a_TexCoord.x + 0.5);
  float depth = _SightDepthBuffer[i / 4][i - (i / 4) * 4];
  float reach = (depth < 0.0 ? 1.0 : clamp(depth, 0.0, 1.0)) * a_TexCoord.y;
  float a = radians(_SightAngle / 256.0 * float(i) - _SightAngle * 0.5);
  vec3 p = vec3(cos(a), 0.0, -sin(a)) * (0.5 * reach);
  v_Reach = reach;
  gl_Position = u_ViewProjection * (u_Model * vec4(p, 1.0));
}
#endif

#ifdef FRAGMENT
in float v_Reach;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
  // A little denser towards the far edge, so the reach reads at a glance.
  o_Color = vec4(_Color.rgb, _Color.a * mix(0.6, 1.0, v_Reach));
}
#endif
