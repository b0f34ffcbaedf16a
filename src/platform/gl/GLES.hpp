// The one include for GL ES 1.1 fixed-function code, with the OES framebuffer extension declared.
// Those entry points are not exported by the GLES library on Mesa; GLES.cpp defines them as
// forwarders to the driver's, so callers use them as ordinary GL functions.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GLES/gl.h>
#include <GLES/glext.h>
