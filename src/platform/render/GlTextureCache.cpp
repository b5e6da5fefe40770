// GlTextureCache: RGBA8 uploads with the texture's wrap, filter and mipmap flags; render
// targets get an FBO with a colour texture and a depth renderbuffer.
#include "platform/render/GlTextureCache.h"
#include "platform/render/GlCacheEntries.h"

#include "platform/render/GlHeaders.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {

// Keeps one GL texture per Texture object, plus two lazily made 1x1 fallbacks in white and black.
// A lookup goes through entry(), which drops GL objects left by a dead texture, and then uploads
// only if the revision changed. Render targets take the framebuffer() path instead, where the
// pixels come from drawing and a size change rebuilds everything. Calls that create or upload
// change the current GL bindings and need a current context.
unsigned solid(uint32_t rgba) {
    unsigned t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &rgba);
    // The default minifying filter expects mipmaps; with only level 0 the texture would be
    // incomplete and not sample its colour.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return t;
}

void applySampling(const Texture& t, bool mips) {
    GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.filter ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    t.filter ? (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR)
                             : (mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST));
}

}  // namespace

// clear() deletes GL names, so the context must still be current here unless clear() has already
// run.
GlTextureCache::~GlTextureCache() { clear(); }

unsigned GlTextureCache::white() {
    if (!white_) white_ = solid(0xFFFFFFFFu);
    return white_;
}

unsigned GlTextureCache::black() {
    if (!black_) black_ = solid(0xFF000000u);
    return black_;
}

// The key is a raw address, which a new texture can reuse after the old one dies. The weak pointer
// exposes that case, and release() resets the entry so the new texture gets a fresh upload.
GlTextureCache::Entry& GlTextureCache::entry(const std::shared_ptr<Texture>& tex) {
    Entry& e = entries_[tex.get()];
    if (e.tex && (e.source.expired() || e.source.lock() != tex)) release(e);
    e.source = tex;
    return e;
}

unsigned GlTextureCache::get(const std::shared_ptr<Texture>& tex) {
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return 0;
    if (tex->renderTarget) {
        // Makes sure the target exists at its present size; the revision plays no part here.
        framebuffer(tex);
        return entries_[tex.get()].tex;
    }
    Entry& e = entry(tex);
    if (e.tex && e.revision == tex->revision()) return e.tex;
    if (!e.tex) glGenTextures(1, &e.tex);
    glBindTexture(GL_TEXTURE_2D, e.tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto& px = static_cast<const Texture&>(*tex).pixels();
    // A new entry has size 0x0, so its first upload allocates storage; later ones of the same size
    // only replace the texels.
    if (e.w == tex->width() && e.h == tex->height())
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, tex->width(), tex->height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, px.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width(), tex->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, px.data());
    e.w = tex->width();
    e.h = tex->height();
    if (tex->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Runs only on an upload, so a changed wrap or filter flag takes effect with the next
    // revision.
    applySampling(*tex, tex->mipmaps);
    e.revision = tex->revision();
    return e.tex;
}

unsigned GlTextureCache::framebuffer(const std::shared_ptr<Texture>& tex) {
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return 0;
    Entry& e = entry(tex);
    if (e.fbo && e.w == tex->width() && e.h == tex->height()) return e.fbo;
    // Also frees a plain texture uploaded earlier under this entry. It wipes the whole entry, so
    // the source has to be set again.
    release(e);
    e.source = tex;
    e.target = true;
    e.w = tex->width();
    e.h = tex->height();
    glGenTextures(1, &e.tex);
    glBindTexture(GL_TEXTURE_2D, e.tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, e.w, e.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    applySampling(*tex, false);
    glGenRenderbuffers(1, &e.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, e.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, e.w, e.h);
    glGenFramebuffers(1, &e.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, e.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.tex, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, e.depth);
    // Creating a target leaves framebuffer 0 bound, so a caller must bind its own framebuffer
    // after this call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return e.fbo;
}

void GlTextureCache::release(Entry& e) {
    if (e.tex) glDeleteTextures(1, &e.tex);
    if (e.fbo) glDeleteFramebuffers(1, &e.fbo);
    if (e.depth) glDeleteRenderbuffers(1, &e.depth);
    e = Entry{};
}

void GlTextureCache::purge() {
    purgeExpiredEntries(entries_, [this](auto& e) { release(e); });
}

void GlTextureCache::clear() {
    for (auto& [k, e] : entries_) release(e);
    entries_.clear();
    if (white_) glDeleteTextures(1, &white_);
    if (black_) glDeleteTextures(1, &black_);
    // Zeroed names let white() and black() create their textures again after a clear.
    white_ = black_ = 0;
}

}  // namespace mc
