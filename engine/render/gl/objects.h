// Owners of OpenGL objects.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

namespace adeda::render::gl {

/// Counts up when a context begins or ends. An asset may outlive the context that holds its copy.
inline int contextEpoch = 0;

/// Made on first use.
template <auto generate, auto release>
class Name {
public:
    Name() = default;
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { reset(); }

    bool exists() const { return epoch_ == contextEpoch; }
    GLuint get() {
        if (!exists()) generate(1, &name_);
        epoch_ = contextEpoch;
        return name_;
    }
    void reset() {
        if (exists()) release(1, &name_);
        epoch_ = -1;
    }

private:
    GLuint name_ = 0;
    int epoch_ = -1;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Leaves the buffer bound.
template <class T>
void upload(Buffer& buffer, GLenum target, const std::vector<T>& data, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer.get());
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

/// OpenGL takes a place in a bound buffer as a pointer.
inline const void* offset(std::size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the API wants an offset as a pointer
    return reinterpret_cast<const void*>(bytes);
}

/// These two are of the bound texture.
inline void setFilters(GLint shrinking, GLint enlarging, GLenum target = GL_TEXTURE_2D) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, enlarging);
}
inline void setWrap(GLint wrap, GLenum target = GL_TEXTURE_2D) {
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

/// Gives the bound framebuffer a colour or depth buffer.
inline void attach(Renderbuffer& buffer, GLenum attachment, int width, int height, int samples = 0) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.get());
    const GLenum format = attachment == GL_DEPTH_ATTACHMENT ? GL_DEPTH_COMPONENT24 : GL_RGBA8;
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.get());
}

}  // namespace adeda::render::gl
