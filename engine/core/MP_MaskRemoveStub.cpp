// Weak stand-in until the engine buffers module provides the mask buffers.
__attribute__((weak)) void MP_FreeMaskBuffers() {}
