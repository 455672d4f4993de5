#include "AudioTags.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <initializer_list>
#include <mutex>
#include <string_view>

#include <fcntl.h>
#include <taglib/apetag.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tiostream.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include "BoundedFile.h"
#include "Descriptor.h"
#include "ErrorText.h"
#include "TagEntries.h"

namespace tobrelk::platform {
namespace {

// Enough for the tags of any song, a large cover picture among them; little for a machine to
// read, even when a file's tag or its scan for one would go on for a terabyte.
constexpr ReadLimits kTagLimits{16 * 1024 * 1024, 16 * 1024};

// The file as the library reads it: within the limits of a BoundedFile, and never written,
// whatever the library asks.
class BoundedStream : public TagLib::IOStream {
  public:
    BoundedStream(BoundedFile& file, const FileName& name) : file_(file), name_(name) {}

    TagLib::FileName name() const override { return name_.c_str(); }
    TagLib::ByteVector readBlock(unsigned long length) override {
        const auto bytes = file_.read(position_, length);
        position_ += static_cast<long>(bytes.size());
        return {reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned>(bytes.size())};
    }
    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    void truncate(long) override {}
    bool readOnly() const override { return true; }
    bool isOpen() const override { return true; }
    // A place before the file's start, or past what a position can hold, leaves the position
    // where it was, as a failed fseek does.
    void seek(long offset, Position from) override {
        const long base = from == Beginning ? 0 : from == Current ? position_ : length();
        long place = 0;
        if (!__builtin_add_overflow(base, offset, &place) && place >= 0) position_ = place;
    }
    long tell() const override { return position_; }
    long length() override { return static_cast<long>(file_.size()); }

  private:
    BoundedFile& file_;
    const FileName& name_;
    long position_ = 0;
};

enum class Format { Mpeg, Flac, Vorbis, Opus, Mp4 };

bool beginsWithId3v2Tag(TagLib::IOStream& stream) {
    stream.seek(0);
    return stream.readBlock(3) == TagLib::ID3v2::Header::fileIdentifier();
}

// The format the file's start shows; else the one its extension names, as for a file of tags
// alone or one cut short. An MP3 by its name alone is read only when it begins with an ID3v2
// tag: the library would otherwise scan the whole file for one, byte by byte.
std::optional<Format> formatOf(TagLib::IOStream& stream, std::string_view name) {
    if (TagLib::FLAC::File::isSupported(&stream)) return Format::Flac;
    if (TagLib::Ogg::Vorbis::File::isSupported(&stream)) return Format::Vorbis;
    if (TagLib::Ogg::Opus::File::isSupported(&stream)) return Format::Opus;
    if (TagLib::MP4::File::isSupported(&stream)) return Format::Mp4;
    if (TagLib::MPEG::File::isSupported(&stream)) return Format::Mpeg;
    std::string extension(name.substr(std::min(name.rfind('.'), name.size())));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::pair<std::string_view, Format> kExtensions[] = {
        {".mp3", Format::Mpeg},   {".flac", Format::Flac}, {".ogg", Format::Vorbis},
        {".oga", Format::Vorbis}, {".opus", Format::Opus}, {".m4a", Format::Mp4},
        {".mp4", Format::Mp4},    {".m4b", Format::Mp4},
    };
    for (const auto& [known, format] : kExtensions) {
        if (extension == known && (format != Format::Mpeg || beginsWithId3v2Tag(stream))) {
            return format;
        }
    }
    return std::nullopt;
}

// A file's tags as the library maps their values to common names ("ARTIST", "TRACKNUMBER"),
// the richest tag first.
class TagValues {
  public:
    template <typename Tag>
    void add(const Tag* tag) {
        if (tag) maps_.push_back(tag->properties());
    }

    // The values of the first tag that holds any under one of `keys`, without the blanks
    // around them; blank ones left out.
    std::vector<std::string> under(std::initializer_list<const char*> keys) const {
        std::vector<std::string> found;
        for (const auto& map : maps_) {
            for (const char* key : keys) {
                if (!map.contains(key)) continue;
                for (const TagLib::String& value : map[key]) {
                    std::string text = value.stripWhiteSpace().to8Bit(true);
                    if (!text.empty()) found.push_back(std::move(text));
                }
                if (!found.empty()) return found;
            }
        }
        return found;
    }

  private:
    std::vector<TagLib::PropertyMap> maps_;
};

// The values joined, as a tag holding several artists means them all.
std::optional<std::string> joined(const std::vector<std::string>& values) {
    if (values.empty()) return std::nullopt;
    std::string text = values.front();
    for (auto value = values.begin() + 1; value != values.end(); ++value) text += ", " + *value;
    return text;
}

// The whole number above zero that the first value begins with ("3/12"), if it fits.
std::optional<std::uint32_t> leadingNumber(const std::vector<std::string>& values) {
    if (values.empty()) return std::nullopt;
    const std::string& text = values.front();
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || number == 0) return std::nullopt;
    return number;
}

// The year of four digits the first value begins with, as a date does ("2024-05-01",
// "20240501").
std::optional<std::uint32_t> leadingYear(const std::vector<std::string>& values) {
    if (values.empty()) return std::nullopt;
    const std::string_view start = std::string_view(values.front()).substr(0, 4);
    std::uint32_t year = 0;
    const auto [end, error] = std::from_chars(start.data(), start.data() + start.size(), year);
    if (error != std::errc() || end != start.data() + 4 || year == 0) return std::nullopt;
    return year;
}

// Whether the file begins with an ID3v2 tag that says it is longer than the file: cut short,
// whose frame cut in its text the library would give as far as it goes.
bool startsWithCutTag(TagLib::MPEG::File& file, TagLib::IOStream& stream) {
    return file.hasID3v2Tag() && beginsWithId3v2Tag(stream) &&
           static_cast<long>(file.ID3v2Tag()->header()->completeTagSize()) > stream.length();
}

// The values of the tags the file holds in `format`, richest first.
TagValues valuesOf(Format format, TagLib::IOStream& stream) {
    TagValues values;
    switch (format) {
        case Format::Mpeg: {
            TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
            if (file.isValid()) {
                if (!startsWithCutTag(file, stream)) values.add(file.ID3v2Tag());
                values.add(file.APETag());
                values.add(file.ID3v1Tag());
            }
            break;
        }
        case Format::Flac: {
            TagLib::FLAC::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
            if (file.isValid()) {
                values.add(file.xiphComment());
                values.add(file.ID3v2Tag());
                values.add(file.ID3v1Tag());
            }
            break;
        }
        case Format::Vorbis: {
            TagLib::Ogg::Vorbis::File file(&stream, false);
            if (file.isValid()) values.add(file.tag());
            break;
        }
        case Format::Opus: {
            TagLib::Ogg::Opus::File file(&stream, false);
            if (file.isValid()) values.add(file.tag());
            break;
        }
        case Format::Mp4: {
            TagLib::MP4::File file(&stream, false);
            if (file.isValid()) values.add(file.tag());
            break;
        }
    }
    return values;
}

// Whether the file's tags declare more entries than the library should be given to parse.
bool tagsOverflow(Format format, BoundedFile& file) {
    switch (format) {
        case Format::Mpeg:
            return mp3TagsOverflow(file);
        case Format::Flac:
            return flacTagsOverflow(file);
        case Format::Vorbis:
        case Format::Opus:
            return oggCommentsOverflow(file);
        case Format::Mp4:
            // The library reads each item of an M4A on its own, within the limits on reads.
            break;
    }
    return false;
}

AudioTags tagsOf(const TagValues& values) {
    AudioTags tags;
    tags.artist = joined(values.under({"ARTIST"}));
    // Vorbis comments spell it both ways.
    tags.albumArtist = joined(values.under({"ALBUMARTIST", "ALBUM ARTIST"}));
    tags.album = joined(values.under({"ALBUM"}));
    tags.title = joined(values.under({"TITLE"}));
    tags.track = leadingNumber(values.under({"TRACKNUMBER"}));
    tags.disc = leadingNumber(values.under({"DISCNUMBER"}));
    tags.year = leadingYear(values.under({"DATE"}));
    tags.genre = joined(values.under({"GENRE"}));
    return tags;
}

// The library tells of the damage it meets through its debug listener; a user's damaged file
// is no news for the terminal.
class SilentListener : public TagLib::DebugListener {
  public:
    void printMessage(const TagLib::String&) override {}
};

void silenceTagLib() {
    static std::once_flag silenced;
    std::call_once(silenced, [] {
        static SilentListener listener;
        TagLib::setDebugListener(&listener);
    });
}

}  // namespace

std::optional<AudioTags> readAudioTags(int directory, const FileName& name) {
    silenceTagLib();
    BoundedFile file(directory, name, kTagLimits);
    if (!file.isOpen()) return std::nullopt;
    try {
        BoundedStream stream(file, name);
        const auto format = formatOf(stream, name);
        if (!format || tagsOverflow(*format, file)) return AudioTags{};
        return tagsOf(valuesOf(*format, stream));
    } catch (const std::exception&) {
        return AudioTags{};
    }
}

std::optional<std::vector<std::optional<AudioTags>>> readAudioTagsOf(
    const std::string& directory, const std::vector<FileName>& names,
    const ReadProgress& progress) {
    const Descriptor opened(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.get() < 0) {
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de lire le répertoire"), directory, errno,
             Subject::Directory);
    }
    std::vector<std::optional<AudioTags>> tags;
    tags.reserve(names.size());
    for (const FileName& name : names) {
        tags.push_back(readAudioTags(opened.get(), name));
        if (!progress(tags.size(), names.size())) return std::nullopt;
    }
    return tags;
}

}  // namespace tobrelk::platform
