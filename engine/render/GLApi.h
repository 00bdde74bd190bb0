/*
 * Lists the OpenGL functions the engine calls and generates from that list a struct with one typed
 * pointer for each. The list is a macro that takes another macro, so the struct's members and the
 * lookups in Load come from the same rows and cannot drift apart. A context has to be created and
 * made current first, then Load is called with that context's lookup function, and only after it
 * returns true may the members be called. Rendering code then makes its GL calls through a GLApi
 * object instead of through linked symbols.
 */
#pragma once
// The GL entry points the engine uses, loaded at run time from whichever
// context was made (SDL or EGL), so nothing links against a particular GL
// library and the same code serves GL 3.3 core and GLES 3.0. Every name is the
// GL function without its "gl" prefix: gl.Clear(...) is glClear.
#include <GL/glcorearb.h>

namespace tiptoe {

// Each row hands X a pointer type and a name. X(PFNGLCLEARPROC, Clear) becomes the member
// "PFNGLCLEARPROC Clear = nullptr;" in the struct and a lookup of "glClear" in Load, so a new
// function needs just a new row. The type must belong to the name: Load casts whatever address it
// gets to that type, so a wrong pair can compile and then call with the wrong arguments. Every row
// is mandatory, so add only functions found in both GL 3.3 core and GLES 3.0. Each row but the
// last ends in a backslash, and a // comment between rows would swallow those after it.
#define TIPTOE_GL_FUNCTIONS(X)                                                                  \
  X(PFNGLGETERRORPROC, GetError)                                                                \
  X(PFNGLGETSTRINGPROC, GetString)                                                              \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                                                          \
  X(PFNGLFINISHPROC, Finish)                                                                    \
  X(PFNGLFLUSHPROC, Flush)                                                                      \
  X(PFNGLCLEARPROC, Clear)                                                                      \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                                            \
  X(PFNGLVIEWPORTPROC, Viewport)                                                                \
  X(PFNGLSCISSORPROC, Scissor)                                                                  \
  X(PFNGLENABLEPROC, Enable)                                                                    \
  X(PFNGLDISABLEPROC, Disable)                                                                  \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                              \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                                              \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                              \
  X(PFNGLCOLORMASKPROC, ColorMask)                                                              \
  X(PFNGLCULLFACEPROC, CullFace)                                                                \
  X(PFNGLFRONTFACEPROC, FrontFace)                                                              \
  X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                                                      \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                                            \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                          \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                                            \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                      \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                                            \
  X(PFNGLBUFFERDATAPROC, BufferData)                                                            \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                                      \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                  \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                            \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                                  \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                  \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                          \
  X(PFNGLCREATESHADERPROC, CreateShader)                                                        \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                        \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                                      \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                          \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                                        \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                      \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                                        \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                            \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                          \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                        \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                              \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                      \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                                            \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                            \
  X(PFNGLGETACTIVEUNIFORMPROC, GetActiveUniform)                                                \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                                              \
  X(PFNGLUNIFORM1FVPROC, Uniform1fv)                                                            \
  X(PFNGLUNIFORM2FVPROC, Uniform2fv)                                                            \
  X(PFNGLUNIFORM3FVPROC, Uniform3fv)                                                            \
  X(PFNGLUNIFORM4FVPROC, Uniform4fv)                                                            \
  X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                                                \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                                \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                                          \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                                    \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                                          \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                      \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                            \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                                      \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                                      \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                                  \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                            \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                                  \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                                  \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                                    \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                                \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                                          \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                                \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                                          \
  X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample)                    \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                                                  \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                                                        \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)

// A plain table of pointers that owns no GL object and releases nothing; copying it copies the
// addresses. Until Load succeeds, entries may be null, and calling one is undefined behaviour.
// When Load fails partway, rows before the missing one are already filled and later ones keep
// their earlier value, which on a first load is null, so the table should not be used then.
// Addresses may be tied to the context they were fetched from, so load again after making a
// different one; that overwrites the entries in place.
struct GLApi {
// Turns one row into one member. The null default gives a fresh table a known state instead of
// stray addresses. This helper is undefined again right after use, so it does not leak into files
// that include this header, whereas TIPTOE_GL_FUNCTIONS stays defined because Load expands it too.
#define TIPTOE_GL_DECLARE(type, name) type name = nullptr;
  // No semicolon follows because each expanded row brings its own. The PFNGL types come from
  // glcorearb.h and carry the full signature and the platform's calling convention, so the
  // compiler checks the arguments of a call such as gl.Clear(mask) as it would for a linked
  // function.
  TIPTOE_GL_FUNCTIONS(TIPTOE_GL_DECLARE)
#undef TIPTOE_GL_DECLARE

  /// Fills every entry through `getProc` (SDL_GL_GetProcAddress,
  /// eglGetProcAddress); false, naming the first missing one in `missing`,
  /// when the context lacks any.
  bool Load(void* (*getProc)(const char*), const char** missing);
};

}  // namespace tiptoe
