#include "platform/crypto/gzip.h"

#include <climits>
#include <memory>
#include <stdexcept>

#include <zlib.h>

#include "platform/crypto/bytes.h"

namespace brisko::crypto {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;  // zlib's way to ask for the gzip wrapper
constexpr int kMemoryLevel = 8;
constexpr size_t kMaxInput = INT_MAX;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream Reading(std::string_view data) {
    z_stream stream{};
    stream.next_in = const_cast<Bytef*>(Bytes(data));
    stream.avail_in = static_cast<uInt>(data.size());
    return stream;
}

}  // namespace

std::string Gzip(std::string_view data) {
    if (data.size() > kMaxInput) throw std::length_error("too much data for one gzip call");
    z_stream stream = Reading(data);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamCloser closer(&stream, deflateEnd);

    std::string output(deflateBound(&stream, data.size()), '\0');
    stream.next_out = MutableBytes(output);
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("gzip failed");
    output.resize(stream.total_out);
    return output;
}

std::optional<std::string> Gunzip(std::string_view data, size_t limit) {
    if (data.size() > kMaxInput) return std::nullopt;
    z_stream stream = Reading(data);
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
    const StreamCloser closer(&stream, inflateEnd);

    std::string output;
    std::string piece(32 * 1024, '\0');
    while (true) {
        stream.next_out = MutableBytes(piece);
        stream.avail_out = static_cast<uInt>(piece.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = piece.size() - stream.avail_out;
        if ((status != Z_OK && status != Z_STREAM_END) || produced > limit - output.size())
            return std::nullopt;
        output.append(piece, 0, produced);
        if (status == Z_STREAM_END) {
            if (stream.avail_in == 0) return output;
            inflateReset(&stream);  // a gzip file may hold several members in a row
        }
    }
}

}  // namespace brisko::crypto
