#include "AudioTags.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <mutex>
#include <string_view>
#include <utility>

#include <taglib/apetag.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tdebuglistener.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tiostream.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include "BoundedFile.h"
#include "EachFile.h"
#include "TagEntries.h"

namespace tobrelk::platform {
namespace {

// Enough for the tags of any song, a large cover picture among them; little for a machine to
// read, even when a file's tag or its scan for one would go on for a terabyte.
constexpr ReadLimits kTagLimits{16 * 1024 * 1024, 16 * 1024};
// Read at once: a song's formats begin with their headers and the tags most hold, and each
// byte more copied from the system at every song costs time beside the library's parsing.
constexpr std::size_t kTagStartBytes = 4 * 1024;

// The file as the library reads it: within the limits of a BoundedFile, and never written,
// whatever the library asks.
class BoundedStream : public TagLib::IOStream {
  public:
    BoundedStream(ByteSource& file, const FileName& name) : file_(file), name_(name) {}

    TagLib::FileName name() const override { return name_.c_str(); }
    TagLib::ByteVector readBlock(unsigned long length) override {
        const auto bytes = file_.bytesUpTo(static_cast<std::uint64_t>(position_), length);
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
    ByteSource& file_;
    const FileName& name_;
    long position_ = 0;
};

enum class Format { Mpeg, Flac, Vorbis, Opus, Mp4 };

bool beginsWithId3v2Tag(TagLib::IOStream& stream) {
    stream.seek(0);
    return stream.readBlock(3) == TagLib::ID3v2::Header::fileIdentifier();
}

// The format the file's start shows, asked in the order of the library's own detection; else
// the one its extension names, as for a file of tags alone or one cut short: an MP3 that
// begins with an ID3v2 tag, or an M4A. Not FLAC or Ogg, which the library would look for
// through the whole file, nor an MP3 without the tag, for which it would scan the whole file
// byte by byte.
std::optional<Format> formatOf(TagLib::IOStream& stream, std::string_view name) {
    if (TagLib::MPEG::File::isSupported(&stream)) return Format::Mpeg;
    if (TagLib::Ogg::Vorbis::File::isSupported(&stream)) return Format::Vorbis;
    if (TagLib::FLAC::File::isSupported(&stream)) return Format::Flac;
    if (TagLib::Ogg::Opus::File::isSupported(&stream)) return Format::Opus;
    if (TagLib::MP4::File::isSupported(&stream)) return Format::Mp4;
    std::string extension(name.substr(std::min(name.rfind('.'), name.size())));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::pair<std::string_view, Format> kExtensions[] = {
        {".mp3", Format::Mpeg},
        {".m4a", Format::Mp4},
        {".mp4", Format::Mp4},
        {".m4b", Format::Mp4},
    };
    for (const auto& [known, format] : kExtensions) {
        if (extension == known && (format != Format::Mpeg || beginsWithId3v2Tag(stream))) {
            return format;
        }
    }
    return std::nullopt;
}

// The values, without the blanks around them; blank ones left out.
std::vector<std::string> textsOf(const TagLib::StringList& values) {
    std::vector<std::string> texts;
    for (const TagLib::String& value : values) {
        std::string text = value.stripWhiteSpace().to8Bit(true);
        if (!text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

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

// The first text frame of the tag with that identifier.
const TagLib::ID3v2::TextIdentificationFrame* firstText(const TagLib::ID3v2::Tag& tag,
                                                        const TagLib::ByteVector& id) {
    const auto& frames = tag.frameList(id);
    return frames.isEmpty()
               ? nullptr
               : dynamic_cast<const TagLib::ID3v2::TextIdentificationFrame*>(frames.front());
}

// A song's values gathered from its tags, the richest first: each value comes from the first
// tag that holds it, under the name the library maps it to ("ARTIST", "TRACKNUMBER").
class TagReading {
  public:
    template <typename Tag>
    void add(const Tag* tag) {
        if (!tag) return;
        for (const auto& [name, values] : tag->properties()) offer(name, values);
    }
    // The library's mapping of all an ID3v2 tag's frames took as long as its parsing: the frames
    // of the values read alone are mapped, their texts as they are, the genre as the library
    // names ID3v1's numbered genres.
    void add(const TagLib::ID3v2::Tag* tag) {
        if (!tag) return;
        static const std::pair<TagLib::ByteVector, TagLib::String> kTexts[] = {
            {"TPE1", "ARTIST"},      {"TPE2", "ALBUMARTIST"}, {"TALB", "ALBUM"}, {"TIT2", "TITLE"},
            {"TRCK", "TRACKNUMBER"}, {"TPOS", "DISCNUMBER"},  {"TDRC", "DATE"},
        };
        for (const auto& [id, name] : kTexts) {
            if (const auto* text = firstText(*tag, id)) offer(name, text->fieldList());
        }
        if (const auto* genre = firstText(*tag, "TCON")) {
            for (const auto& [name, values] : genre->asProperties()) offer(name, values);
        }
    }

    const AudioTags& tags() const { return tags_; }

  private:
    void offer(const TagLib::String& name, const TagLib::StringList& values) {
        // Vorbis comments spell the album artist both ways.
        if (name == "ARTIST") {
            offerText(tags_.artist, values);
        } else if (name == "ALBUMARTIST" || name == "ALBUM ARTIST") {
            offerText(tags_.albumArtist, values);
        } else if (name == "ALBUM") {
            offerText(tags_.album, values);
        } else if (name == "TITLE") {
            offerText(tags_.title, values);
        } else if (name == "TRACKNUMBER") {
            offerNumber(tags_.track, values, leadingNumber);
        } else if (name == "DISCNUMBER") {
            offerNumber(tags_.disc, values, leadingNumber);
        } else if (name == "DATE") {
            offerNumber(tags_.year, values, leadingYear);
        } else if (name == "GENRE") {
            offerText(tags_.genre, values);
        }
    }
    static void offerText(std::optional<std::string>& field, const TagLib::StringList& values) {
        if (!field) field = joined(textsOf(values));
    }
    template <typename Parse>
    static void offerNumber(std::optional<std::uint32_t>& field, const TagLib::StringList& values,
                            Parse parse) {
        if (!field) field = parse(textsOf(values));
    }

    AudioTags tags_;
};

// Whether the file begins with an ID3v2 tag that says it is longer than the file: cut short,
// whose frame cut in its text the library would give as far as it goes.
bool startsWithCutTag(TagLib::MPEG::File& file, TagLib::IOStream& stream) {
    return file.hasID3v2Tag() && beginsWithId3v2Tag(stream) &&
           static_cast<long>(file.ID3v2Tag()->header()->completeTagSize()) > stream.length();
}

// The values of the tags the file holds in `format`, richest first.
AudioTags tagsOf(Format format, TagLib::IOStream& stream) {
    TagReading reading;
    switch (format) {
        case Format::Mpeg: {
            TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
            if (!file.isValid()) break;
            if (!startsWithCutTag(file, stream)) reading.add(file.ID3v2Tag());
            if (file.hasAPETag()) reading.add(file.APETag());
            if (file.hasID3v1Tag()) reading.add(file.ID3v1Tag());
            break;
        }
        case Format::Flac: {
            TagLib::FLAC::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
            if (!file.isValid()) break;
            reading.add(file.xiphComment());
            if (file.hasID3v2Tag()) reading.add(file.ID3v2Tag());
            if (file.hasID3v1Tag()) reading.add(file.ID3v1Tag());
            break;
        }
        case Format::Vorbis: {
            TagLib::Ogg::Vorbis::File file(&stream, false);
            if (file.isValid()) reading.add(file.tag());
            break;
        }
        case Format::Opus: {
            TagLib::Ogg::Opus::File file(&stream, false);
            if (file.isValid()) reading.add(file.tag());
            break;
        }
        case Format::Mp4: {
            TagLib::MP4::File file(&stream, false);
            if (file.isValid()) reading.add(file.tag());
            break;
        }
    }
    return reading.tags();
}

// Whether the file's tags declare more entries than the library should be given to parse.
bool tagsOverflow(Format format, ByteSource& file) {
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

std::optional<AudioTags> readAudioTags(int directory, const FileName& name, const StopAsked& stop) {
    silenceTagLib();
    BoundedFile file(directory, name, kTagLimits, kTagStartBytes, stop);
    if (!file.isOpen()) return std::nullopt;
    try {
        BoundedStream stream(file, name);
        const auto format = formatOf(stream, name);
        if (!format || tagsOverflow(*format, file)) return AudioTags{};
        return tagsOf(*format, stream);
    } catch (const std::exception&) {
        return AudioTags{};
    }
}

std::optional<std::vector<std::optional<AudioTags>>> readAudioTagsOf(
    const std::string& directory, const std::vector<FileName>& names,
    const ReadProgress& progress) {
    std::vector<std::optional<AudioTags>> tags(names.size());
    const auto readSong = [&](int opened, std::size_t i, const StopAsked& stop) {
        tags[i] = readAudioTags(opened, names[i], stop);
    };
    if (!readEachFile(directory, names.size(), readSong, progress)) return std::nullopt;
    return tags;
}

}  // namespace tobrelk::platform
