#!/usr/bin/env python3
"""A web server for the tests: plain HTTP and HTTPS on 127.0.0.1, answering as told.

Usage: web_server.py FOLDER

Everything goes through FOLDER:
  ready.json      written once both ports listen: {"http_port", "https_port", "ca_file"}
  ca.pem          the throw-away CA that signed the HTTPS certificate (made at start)
  routes.json     read at every request: {"/path": route}; a path without a route gets 404
  requests.jsonl  one line per request, written before the answer
  request-N.body  the raw body of request N, and request-N-part-M.data its multipart parts

A route: "status" (200), "file" (its bytes are the body), "body_size" (that many "x" instead),
"headers" ({name: value}), "delay" (seconds before answering), "hang" (never answer),
"cut" (announce the whole body, send half and close).
"""

import json
import os
import socket
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

FOLDER = sys.argv[1]
RECORD_LOCK = threading.Lock()
COUNTER = [0]


def path_in(name):
    return os.path.join(FOLDER, name)


def write_atomically(name, text):
    temporary = path_in(name + ".tmp")
    with open(temporary, "w") as out:
        out.write(text)
    os.replace(temporary, path_in(name))


def make_certificates():
    """A CA and a server certificate for 127.0.0.1 and localhost, valid for two days."""
    def openssl(*args):
        subprocess.run(["openssl", *args], cwd=FOLDER, check=True, capture_output=True)

    key = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    openssl("req", "-x509", *key, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
            "-subj", "/CN=Pictaro test CA",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    openssl("req", *key, "-keyout", "server.key", "-out", "server.csr",
            "-subj", "/CN=127.0.0.1")
    with open(path_in("server.ext"), "w") as ext:
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                  "basicConstraints=CA:FALSE\n"
                  "keyUsage=critical,digitalSignature\n"
                  "extendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext")


def read_routes():
    try:
        with open(path_in("routes.json")) as routes:
            return json.load(routes)
    except FileNotFoundError:
        return {}


def multipart_parts(content_type, body, number):
    """The parts of a multipart body, with the boundary taken from "formBoundary" as our
    service does (or "boundary"). None when the type names no boundary."""
    params = {}
    for piece in content_type.split(";")[1:]:
        if "=" in piece:
            name, value = piece.strip().split("=", 1)
            params[name] = value
    boundary = params.get("formBoundary") or params.get("boundary")
    if not boundary:
        return None, False
    delimiter = b"\r\n--" + boundary.encode()
    segments = (b"\r\n" + body).split(delimiter)
    parts = []
    for index, segment in enumerate(segments[1:-1]):
        head, _, data = segment[2:].partition(b"\r\n\r\n")
        headers = dict(line.split(": ", 1) for line in head.decode().split("\r\n") if line)
        disposition = dict(
            item.strip().split("=", 1)
            for item in headers.get("Content-Disposition", "").split(";")[1:] if "=" in item)
        data_file = "request-%d-part-%d.data" % (number, index)
        with open(path_in(data_file), "wb") as out:
            out.write(data)
        parts.append({"name": disposition.get("name", "").strip('"'),
                      "filename": disposition.get("filename", "").strip('"'),
                      "content_type": headers.get("Content-Type", ""),
                      "data_file": data_file})
    closed = len(segments) > 1 and segments[-1] == b"--\r\n" and segments[0] == b""
    return parts, closed


class Handler(BaseHTTPRequestHandler):
    def log_message(self, format, *args):
        pass

    def handle(self):
        if isinstance(self.connection, ssl.SSLSocket):
            try:
                self.connection.do_handshake()
            except (ssl.SSLError, OSError):
                return  # the client turned the certificate down: nothing was asked
        super().handle()

    def record(self, body):
        with RECORD_LOCK:
            number = COUNTER[0]
            COUNTER[0] += 1
            target = urllib.parse.urlsplit(self.path)
            body_file = "request-%d.body" % number
            with open(path_in(body_file), "wb") as out:
                out.write(body)
            parts, closed = multipart_parts(self.headers.get("Content-Type", ""), body, number)
            entry = {
                "scheme": "https" if isinstance(self.connection, ssl.SSLSocket) else "http",
                "method": self.command,
                "target": self.path,
                "path": target.path,
                "query": urllib.parse.parse_qsl(target.query, keep_blank_values=True),
                "host": self.headers.get("Host", ""),
                "headers": list(self.headers.items()),
                "body_file": body_file,
                "form_parts": parts,
                "form_closed": closed,
            }
            with open(path_in("requests.jsonl"), "a") as out:
                out.write(json.dumps(entry) + "\n")

    def answer(self):
        length = int(self.headers.get("Content-Length", "0") or "0")
        body = self.rfile.read(length) if length > 0 else b""
        self.record(body)
        route = read_routes().get(urllib.parse.urlsplit(self.path).path)
        if route is None:
            route = {"status": 404}
        if route.get("hang"):
            threading.Event().wait()
        time.sleep(route.get("delay", 0))
        payload = b""
        if "file" in route:
            with open(route["file"], "rb") as source:
                payload = source.read()
        if "body_size" in route:
            payload = b"x" * route["body_size"]
        self.send_response(route.get("status", 200))
        for name, value in route.get("headers", {}).items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        if route.get("cut"):
            self.wfile.write(payload[: len(payload) // 2])
            self.close_connection = True
            return
        self.wfile.write(payload)

    def handle_one_request(self):
        try:
            super().handle_one_request()
        except (ConnectionError, ssl.SSLError, socket.timeout):
            self.close_connection = True

    do_GET = do_POST = do_PUT = do_DELETE = do_HEAD = answer


def serve(server):
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()


def main():
    make_certificates()
    plain = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    secure = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(path_in("server.pem"), path_in("server.key"))
    # The handshake happens on the request's own thread, so a client that stalls or rejects
    # the certificate holds up nobody else.
    secure.socket = context.wrap_socket(secure.socket, server_side=True,
                                        do_handshake_on_connect=False)
    serve(plain)
    serve(secure)
    write_atomically("ready.json", json.dumps({
        "http_port": plain.server_address[1],
        "https_port": secure.server_address[1],
        "ca_file": path_in("ca.pem"),
    }))
    # A test that crashed cannot stop its server: end with the parent, or the server would hold
    # the test run's output open.
    parent = os.getppid()
    while os.getppid() == parent:
        time.sleep(0.2)


if __name__ == "__main__":
    main()
