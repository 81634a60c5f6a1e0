#pragma once

namespace engine {

class Audio;
class Container;
class Gpu;
class HttpTransport;
class LifeCycle;
class LogOutputs;
class NativeExtensions;
class Package;
class PictureCodec;
class Random;
class Storage;
class SystemFont;
class UrlOpener;
struct Keyboard;
struct SystemFacts;

/// Everything that the platform gives an application, besides the loop and the stage. All of it outlives the
/// application.
struct Runtime {
    LifeCycle& lifeCycle;
    Keyboard& keyboard;
    SystemFacts& facts;
    Random& random;
    Storage& storage;
    Package& package;
    HttpTransport& http;
    Gpu& gpu;
    Audio& audio;
    PictureCodec& pictures;
    SystemFont& systemFont;
    UrlOpener& urlOpener;
    LogOutputs& logOutputs;
    NativeExtensions& extensions;

    /// Lets singletons ask for each of these by its type.
    void provideTo(Container& container) const;
};

}
