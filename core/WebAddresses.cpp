/*
 * Builds the fixed help and gallery addresses. The documentation ones are a host and path without
 * a scheme, the gallery ones start with https, and each help page extends the documentation base
 * path.
 */
#include "core/WebAddresses.h"

namespace {

const char kDocHost[] = "pictaro.app";
const char kGalleryHost[] = "gallery.pictaro.app";

}  // namespace

WebAddresses WebAddresses::Fixed() {
    const wxString doc = wxString(kDocHost) + "/doc";
    WebAddresses addresses;
    addresses.docSite = doc;
    addresses.docSiteCopy = doc;
    addresses.gallerySite = wxString("https://") + kGalleryHost;
    addresses.registerPage = addresses.gallerySite + "/register";
    addresses.uploadHelp = doc + "/0044UploadImage/";
    addresses.supportPage = doc + "/0031About/#support-me";
    addresses.ocrHelp = doc + "/0042OCR/";
    addresses.imageEditHelp = doc + "/0051ImageEdit/#inner-edit";
    return addresses;
}
