/*
 * Plays the mixer's output through a Web Audio script node. Start opens the context and joins the
 * mixer to this device; from then on the page calls mk_audio_fill for each block, which leads to
 * Fill and the mixer. Stop undoes both, and the handle ties the C++ object to its page-side
 * context.
 */
#include "engine/platform/web/WebAudio.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

// (JavaScript, kept as written)
// clang-format off
// The context and node live on the page, keyed by a handle. The node asks
// the wasm side for each block and copies it to every output channel.
EM_JS(int, mk_audio_open, (void* device, int frames), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  const context = new Context();
  const node = context.createScriptProcessor(frames, 0, 1);
  node.onaudioprocess = (event) => {
    const out = event.outputBuffer;
    const block = Module._mk_audio_fill(device, out.length) >> 2;
    const samples = HEAPF32.subarray(block, block + out.length);
    for (let c = 0; c < out.numberOfChannels; ++c) out.getChannelData(c).set(samples);
  };
  node.connect(context.destination);
  Module.mkAudio = Module.mkAudio || {};
  const handle = Object.keys(Module.mkAudio).length + 1;
  Module.mkAudio[handle] = {context, node};
  return handle;
});
// The context is made without asking for a rate, so the browser's choice is read back here. The
// handle must be open.
EM_JS(int, mk_audio_rate, (int handle), { return Module.mkAudio[handle].context.sampleRate; });
EM_JS(int, mk_audio_running, (int handle), {
  const audio = Module.mkAudio && Module.mkAudio[handle];
  return audio && audio.context.state === "running" ? 1 : 0;
});
EM_JS(void, mk_audio_resume, (int handle), {
  const audio = Module.mkAudio[handle];
  if (audio.context.state !== "running") audio.context.resume();
});
// The callback is cleared first, so the page no longer calls into a device that may be about to
// go.
EM_JS(void, mk_audio_close, (int handle), {
  const audio = Module.mkAudio[handle];
  audio.node.onaudioprocess = null;
  audio.node.disconnect();
  audio.context.close();
  delete Module.mkAudio[handle];
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE float* mk_audio_fill(eng::WebAudio* device, int frames) {
  // The page reads the samples from this address right after the call, before another Fill can
  // reuse the block.
  return device->Fill(frames);
}

namespace eng {
namespace {

constexpr int kBlockFrames = 1024;  // about 21 ms at 48 kHz; the node's smallest safe size

}  // namespace

WebAudio::~WebAudio() { Stop(); }

bool WebAudio::Start(AudioMixer& mixer) {
  // A second Start closes the earlier context first, so one device holds at most one.
  Stop();
  _handle = mk_audio_open(this, kBlockFrames);
  if (!_handle) {
    Log::Info("audio: this browser has no Web Audio; playing silently");
    return false;
  }
  const int rate = mk_audio_rate(_handle);
  // The mixer must produce samples at the context's rate, or pitch and speed would be off.
  mixer.SetSampleRate(rate);
  AttachTo(mixer, this);
  _mixer = &mixer;
  Log::Info("audio: Web Audio, " + std::to_string(rate) + " Hz, starts at the first touch");
  return true;
}

void WebAudio::Stop() {
  // The page side closes before the mixer is let go, and the zeroed fields make a repeated Stop
  // harmless.
  if (_handle) mk_audio_close(_handle);
  _handle = 0;
  if (_mixer) AttachTo(*_mixer, nullptr);
  _mixer = nullptr;
}

bool WebAudio::Audible() const { return _handle && mk_audio_running(_handle); }

void WebAudio::Resume() {
  if (_handle) mk_audio_resume(_handle);
}

float* WebAudio::Fill(int frames) {
  // Filled with zeros first, so the page gets silence while there is no mixer. The pointer holds
  // until the next Fill or the device's end.
  _block.assign(static_cast<std::size_t>(frames), 0.f);
  if (_mixer && frames > 0) _mixer->Mix(_block.data(), frames);
  return _block.data();
}

}  // namespace eng
