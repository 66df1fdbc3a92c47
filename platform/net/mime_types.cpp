/*
 * Finds a content type by the last extension of a file name. The table lists types with their
 * extensions; it is turned round once into a map keyed by extension, which later lookups share.
 */
#include "platform/net/mime_types.h"

#include <map>
#include <string>

#include "platform/base/text.h"

namespace brisko {
namespace {

struct MimeType {
    std::string_view name;
    std::string_view extensions;
};

// Extensions carry their dot, are in lower case and are parted by one blank, because the lookup
// key has that form. A name in capitals here would never be found.
constexpr MimeType kMimeTypes[] = {
    {"video/x-ms-asf", ".asf .asx"},
    {"video/x-msvideo", ".avi"},
    {"application/octet-stream", ".bin .deb .dll .dmg .eot .exe .img .iso .msi .msm .msp"},
    {"application/x-cocoa", ".cco"},
    {"application/x-x509-ca-cert", ".crt .der .pem"},
    {"text/css", ".css"},
    {"application/java-archive", ".ear .jar .war"},
    {"video/x-flv", ".flv"},
    {"image/gif", ".gif"},
    {"application/mac-binhex40", ".hqx"},
    {"text/x-component", ".htc"},
    {"text/html", ".htm .html .shtml"},
    {"image/x-icon", ".ico"},
    {"image/svg+xml", ".svg"},
    {"application/x-java-archive-diff", ".jardiff"},
    {"image/x-jng", ".jng"},
    {"application/x-java-jnlp-file", ".jnlp"},
    {"image/jpeg", ".jpeg .jpg"},
    {"application/x-javascript", ".js"},
    {"text/mathml", ".mml"},
    {"video/x-mng", ".mng"},
    {"video/quicktime", ".mov"},
    {"audio/mpeg", ".mp3"},
    {"video/mpeg", ".mpeg .mpg"},
    {"video/mp4", ".mp4"},
    {"application/x-pilot", ".pdb .prc"},
    {"application/pdf", ".pdf"},
    {"application/x-perl", ".pl .pm"},
    {"image/png", ".png"},
    {"audio/x-realaudio", ".ra"},
    {"application/x-rar-compressed", ".rar"},
    {"application/x-redhat-package-manager", ".rpm"},
    {"text/xml", ".rss .xml"},
    {"application/x-makeself", ".run"},
    {"application/x-sea", ".sea"},
    {"application/x-stuffit", ".sit"},
    {"application/x-shockwave-flash", ".swf"},
    {"application/x-tcl", ".tcl .tk"},
    {"text/plain", ".txt"},
    {"image/vnd.wap.wbmp", ".wbmp"},
    {"video/x-ms-wmv", ".wmv"},
    {"application/x-xpinstall", ".xpi"},
    {"application/zip", ".zip"},
};

// The values point into the table's literals, so they stay valid for the whole run. If two rows
// listed the same extension, the later row would win.
std::map<std::string, std::string_view> IndexByExtension() {
    std::map<std::string, std::string_view> index;
    for (const MimeType& type : kMimeTypes) {
        for (const std::string& extension : Split(type.extensions, ' ')) index[extension] = type.name;
    }
    return index;
}

}  // namespace

std::string_view MimeTypeOf(std::string_view fileName) {
    // Built on the first call; the language makes that initialization happen once even when
    // threads race for it.
    static const auto kByExtension = IndexByExtension();
    const auto dot = fileName.rfind('.');
    // "Photo.JPG" looks up ".jpg" and "a.tar.zip" looks up ".zip". A dot in a directory name gives
    // a key such as ".d/file", which matches no row.
    const auto type = kByExtension.find(dot == fileName.npos ? "" : ToLower(fileName.substr(dot)));
    return type == kByExtension.end() ? "application/octet-stream" : type->second;
}

}  // namespace brisko
