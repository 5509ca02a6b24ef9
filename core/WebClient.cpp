/*
 * Performs one HTTP request at a time through the libcurl calls that Curl() provides. Perform
 * turns away an aborted client or a request without a host. Transfer prepares the body's sink, the
 * request texts and an easy handle, and RunUntilDone drives that handle on the client's single
 * multi handle, polling for up to a second at a time. The write and progress callbacks share the
 * Sink and the abort flag. The curl result, the sink's flags and the abort are folded into one
 * TransferError, and a download file whose transfer failed is removed. A CA file named by
 * PICTARO_CA_FILE is added to the TLS context through OpenSSL calls looked up at run time.
 */
#include "core/WebClient.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/VersionText.h"
#include "core/CurlLibrary.h"
#include "platform/LibrarySymbol.h"

namespace {

// Where the reply's body goes: memory or a file, never past its limit.
struct Sink {
    // OpenSink sets exactly one of memory and file.
    std::string* memory = nullptr;
    std::FILE* file = nullptr;
    // The most body bytes kept; received counts those already kept.
    std::size_t limit = 0;
    std::size_t received = 0;
    bool tooLarge = false;
    bool writeFailed = false;
};

// The libcurl write callback. The size argument is ignored because libcurl always passes 1 for it.
// Only the room left is taken: with a limit of 100, 90 bytes received and a 25-byte chunk, 10
// bytes are kept, tooLarge is set and 0 is returned.
size_t WriteBody(char* data, size_t, size_t count, void* userData) {
    Sink& sink = *static_cast<Sink*>(userData);
    const std::size_t room = sink.limit - sink.received;
    const std::size_t taken = count < room ? count : room;
    if (sink.memory) {
        sink.memory->append(data, taken);
    } else if (taken > 0 && std::fwrite(data, 1, taken, sink.file) != taken) {
        sink.writeFailed = true;
        return 0;
    }
    sink.received += taken;
    if (taken < count) sink.tooLarge = true;
    return taken < count ? 0 : count;  // a short count ends the transfer
}

// The libcurl progress callback; a non-zero return ends the transfer with
// CURLE_ABORTED_BY_CALLBACK, which ErrorOf reports as Aborted.
int CheckAbort(void* aborted, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(aborted)->load() ? 1 : 0;
}

// The few calls into the TLS library that libcurl has loaded; looked up only when a CA file is
// added, so that the program does not link it either.
struct TlsCalls {
    decltype(&SSL_CTX_get_cert_store) getStore = nullptr;
    decltype(&BIO_new_file) openFile = nullptr;
    decltype(&PEM_read_bio_X509) readCertificate = nullptr;
    decltype(&X509_STORE_add_cert) addCertificate = nullptr;
    decltype(&X509_free) freeCertificate = nullptr;
    decltype(&BIO_free) closeFile = nullptr;
    decltype(&ERR_clear_error) clearErrors = nullptr;
};

bool FindTls(TlsCalls& calls) {
    // RTLD_NOLOAD only finds a library that is already loaded and never loads one; without it,
    // every lookup is skipped.
    void* library = dlopen("libssl.so.3", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    return library && ResolveSymbol(library, "SSL_CTX_get_cert_store", calls.getStore) &&
           ResolveSymbol(library, "BIO_new_file", calls.openFile) &&
           ResolveSymbol(library, "PEM_read_bio_X509", calls.readCertificate) &&
           ResolveSymbol(library, "X509_STORE_add_cert", calls.addCertificate) &&
           ResolveSymbol(library, "X509_free", calls.freeCertificate) &&
           ResolveSymbol(library, "BIO_free", calls.closeFile) &&
           ResolveSymbol(library, "ERR_clear_error", calls.clearErrors);
}

const TlsCalls* Tls() {
    return FindOnce(FindTls);
}

// Called once the library has loaded the system's certificates into the context: the file's
// certificates join them, so the file adds to the system's store instead of replacing it.
CURLcode AddCaFile(CURL*, void* context, void* path) {
    const TlsCalls* tls = Tls();
    // Without these calls the handshake fails with a CA-file error instead of going on with the
    // system store alone.
    if (!tls) return CURLE_SSL_CACERT_BADFILE;
    X509_STORE* store = tls->getStore(static_cast<SSL_CTX*>(context));
    BIO* file = tls->openFile(static_cast<const char*>(path), "r");
    if (!file) return CURLE_SSL_CACERT_BADFILE;
    int added = 0;
    // Reads the file's PEM certificates in turn until none is left; each is freed after adding,
    // because the store holds its own reference.
    while (X509* certificate = tls->readCertificate(file, nullptr, nullptr, nullptr)) {
        if (tls->addCertificate(store, certificate) == 1) ++added;
        tls->freeCertificate(certificate);
    }
    tls->closeFile(file);
    tls->clearErrors();  // the end of the file is queued as an error
    // A file from which no certificate was added fails the handshake.
    return added > 0 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

// The order decides which reason wins: an abort first, then a failed file write, then the size
// limit (found by the sink or by libcurl's announced-size check), then an unknown host; any other
// curl error is Failed.
TransferError ErrorOf(CURLcode code, const Sink& sink, bool aborted) {
    if (aborted || code == CURLE_ABORTED_BY_CALLBACK) return TransferError::Aborted;
    if (sink.writeFailed) return TransferError::Failed;
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return TransferError::TooLarge;
    if (code == CURLE_COULDNT_RESOLVE_HOST) return TransferError::HostNotFound;
    return code == CURLE_OK ? TransferError::None : TransferError::Failed;
}

struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { Curl()->slist_free_all(list); }
    void Add(const std::string& line) { list = Curl()->slist_append(list, line.c_str()); }
};

// The texts the library reads while the transfer runs.
struct RequestTexts {
    // The URL joins the base's origin with the request's target, and the Host header is set from
    // the base instead of being taken from the URL.
    explicit RequestTexts(const WebRequest& request)
        : url(request.base.Origin() + request.Target()),
          agent(std::string("Pictaro/") + kPictaroVersion) {
        headers.Add("Host: " + request.base.HostHeader());
        headers.Add("Expect:");  // the body goes at once, without waiting for a "100 Continue"
        if (!request.contentType.empty()) headers.Add("Content-Type: " + request.contentType);
    }
    std::string url;
    std::string agent;
    // libcurl reads this list while it sends the request, so it must outlive the transfer.
    HeaderList headers;
};

bool OpenSink(const WebRequest& request, std::string& memory, Sink& sink) {
    // An empty downloadFile selects memory: the body goes into the reply's own string, limited by
    // maxReplyBytes.
    if (request.downloadFile.empty()) {
        sink.memory = &memory;
        sink.limit = request.maxReplyBytes;
        return true;
    }
    sink.limit = request.maxFileBytes;
    // The file is created or truncated before any connection is made; Transfer closes it.
    sink.file = std::fopen(request.downloadFile.c_str(), "wb");
    return sink.file != nullptr;
}

void SetRequestOptions(CURL* easy, const WebRequest& request, const RequestTexts& texts) {
    Curl()->easy_setopt(easy, CURLOPT_URL, texts.url.c_str());
    // Only http and https are allowed, and redirects are never followed, so the reply comes from
    // the addressed host.
    Curl()->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl()->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    Curl()->easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    Curl()->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // An aborted request must not wait for the name resolver's thread.
    Curl()->easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    Curl()->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    Curl()->easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
    if (request.stallTimeoutMs > 0) {
        Curl()->easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Less than one byte per second for the stall time ends the transfer; the time is rounded
        // up to whole seconds, so 10000 ms gives 10 s and 1500 ms gives 2 s.
        Curl()->easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, (request.stallTimeoutMs + 999) / 1000);
    }
    Curl()->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // Both the peer's certificate and the host name are verified; 2 is the value that checks the
    // name.
    Curl()->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const char* caFile = std::getenv("PICTARO_CA_FILE");
    // An empty variable counts as unset.
    if (caFile && *caFile) {
        Curl()->easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, AddCaFile);
        // The variable's value reaches AddCaFile as its path argument.
        Curl()->easy_setopt(easy, CURLOPT_SSL_CTX_DATA, caFile);
    }
    Curl()->easy_setopt(easy, CURLOPT_HTTPHEADER, texts.headers.list);
    Curl()->easy_setopt(easy, CURLOPT_USERAGENT, texts.agent.c_str());
    // GET sends no body. Any other method sends request.body: POST by default, and other methods
    // as a custom verb on top of the POST setup.
    if (request.method == "GET") {
        Curl()->easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (request.method != "POST") {
        Curl()->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // The body is passed with an explicit size, so it may be empty. libcurl does not copy it, so
    // request must outlive the transfer.
    Curl()->easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    Curl()->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
}

void SetReplyOptions(CURL* easy, Sink& sink, std::atomic<bool>* aborted, char* errorText) {
    // With a limit of zero, libcurl gets no size ceiling; otherwise it refuses a reply whose
    // announced size is larger.
    if (sink.limit > 0) {
        Curl()->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.limit));
    }
    Curl()->easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    Curl()->easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    // Progress reports must be switched on for CheckAbort to be called.
    Curl()->easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    Curl()->easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, CheckAbort);
    Curl()->easy_setopt(easy, CURLOPT_XFERINFODATA, aborted);
    // libcurl writes its error text into this buffer, which must hold CURL_ERROR_SIZE bytes.
    Curl()->easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
}

}  // namespace

WebClient::WebClient() {
    // Without the library there is no multi handle, and every transfer reports that.
    if (Curl()) m_multi = Curl()->multi_init();
}

WebClient::~WebClient() {
    if (m_multi) Curl()->multi_cleanup(static_cast<CURLM*>(m_multi));
}

void WebClient::Abort() {
    // Sets the flag that CheckAbort and RunUntilDone read, and the wakeup ends a multi_poll wait
    // at once instead of after up to a second.
    m_aborted = true;
    if (m_multi) Curl()->multi_wakeup(static_cast<CURLM*>(m_multi));
}

WebReply WebClient::Perform(const WebRequest& request) {
    WebReply reply;
    // The flag is never cleared, so an aborted client makes no further transfers.
    if (m_aborted) {
        reply.error = TransferError::Aborted;
    } else if (request.base.host.empty()) {
        reply.error = TransferError::HostNotFound;
        reply.detail = "no host";
    } else {
        reply = Transfer(request);
    }
    return reply;
}

WebReply WebClient::Transfer(const WebRequest& request) {
    WebReply reply;
    if (!m_multi) {
        reply.detail = "no web client library";
        return reply;
    }
    Sink sink;
    // A download file that cannot be opened ends the request before any connection is made.
    if (!OpenSink(request, reply.body, sink)) {
        reply.detail = "cannot write " + request.downloadFile;
        return reply;
    }
    const RequestTexts texts(request);
    // Starts empty, so the detail falls back to libcurl's text for the result code when no error
    // was written.
    char errorText[CURL_ERROR_SIZE] = "";
    // Made after everything it points to, so that it goes first.
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(Curl()->easy_init(),
                                                        Curl()->easy_cleanup);
    CURL* easy = handle.get();
    // Without an easy handle these defaults make ErrorOf report Failed, because CURLE_FAILED_INIT
    // is neither OK nor one of its special cases, and finished stays true.
    int result = CURLE_FAILED_INIT;
    bool finished = true;
    if (m_multi && easy) {
        SetRequestOptions(easy, request, texts);
        SetReplyOptions(easy, sink, &m_aborted, errorText);
        finished = RunUntilDone(easy, result);
        // libcurl reports 0 when no reply status arrived.
        Curl()->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
    }
    reply.error = ErrorOf(static_cast<CURLcode>(result), sink, !finished);
    reply.detail = *errorText ? errorText : Curl()->easy_strerror(static_cast<CURLcode>(result));
    if (sink.file) {
        std::fclose(sink.file);
        // A download file with any transfer error is deleted, so it is left on disk only after a
        // transfer without error.
        if (reply.error != TransferError::None) std::remove(request.downloadFile.c_str());
    }
    return reply;
}

// Drives the transfer; false when Abort ended it first.
bool WebClient::RunUntilDone(void* easy, int& result) {
    CURLM* multi = static_cast<CURLM*>(m_multi);
    // The easy handle joins the client's multi handle only for this transfer and is removed at the
    // end on every path.
    Curl()->multi_add_handle(multi, static_cast<CURL*>(easy));
    bool finished = false;
    // m_aborted is read each round, so an abort ends the loop after at most one poll and leaves
    // finished false.
    while (!finished && !m_aborted) {
        int running = 0;
        if (Curl()->multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            finished = true;
            break;
        }
        int left = 0;
        while (CURLMsg* message = Curl()->multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE) {
                result = message->data.result;
                finished = true;
            }
        }
        // Waits up to 1000 ms for socket activity or for the wakeup from Abort.
        if (!finished) Curl()->multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    Curl()->multi_remove_handle(multi, static_cast<CURL*>(easy));
    return finished;
}
