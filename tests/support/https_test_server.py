#!/usr/bin/env python3
"""HTTPS server for the tests, on 127.0.0.1 only.

Usage: https_test_server.py CERT KEY [FOLDER]
Binds a free port and prints "port N" on standard output once it listens.
Exits when its standard input closes, so that it never outlives the test
that started it, even one that crashed.
Paths:
  /hello            200 with the body "hello goo"
  /bytes/N          200 with N bytes of "x", sent without a length (the
                    connection closes after them), in small pieces
  /slow/MS[/...]    waits MS milliseconds, then answers as /hello
  /redirect/PATH    302 to https://127.0.0.1:PORT/PATH
  /redirect-http[/...]  302 to http://127.0.0.1:PORT/hello
  /files/NAME       200 with the file FOLDER/NAME (NAME of letters, digits,
                    "_", "-", "." and "/", no ".." part), else 404
  anything else     404 with the body "not here"
"""

import http.server
import os
import re
import ssl
import sys
import threading
import time

PIECE = 4096
SAFE_NAME = re.compile(r"^[A-Za-z0-9_./-]+$")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, format, *args):
        pass

    def answer(self, status, body, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, location):
        self.answer(302, b"", [("Location", location)])

    def send_file(self, name):
        if not SAFE_NAME.match(name) or ".." in name.split("/"):
            self.answer(404, b"not here")
            return
        try:
            with open(os.path.join(self.server.folder, name), "rb") as f:
                body = f.read()
        except OSError:
            self.answer(404, b"not here")
            return
        self.answer(200, body)

    def do_GET(self):
        port = self.server.server_address[1]
        path = self.path
        if path == "/hello":
            self.answer(200, b"hello goo")
        elif path.startswith("/bytes/"):
            count = int(path[len("/bytes/"):])
            self.send_response(200)
            self.end_headers()
            while count > 0:
                piece = min(count, PIECE)
                self.wfile.write(b"x" * piece)
                count -= piece
        elif path.startswith("/slow/"):
            time.sleep(int(path[len("/slow/"):].split("/")[0]) / 1000.0)
            self.answer(200, b"hello goo")
        elif path.startswith("/redirect/"):
            self.redirect("https://127.0.0.1:%d/%s" % (port, path[len("/redirect/"):]))
        elif path == "/redirect-http" or path.startswith("/redirect-http/"):
            self.redirect("http://127.0.0.1:%d/hello" % port)
        elif path.startswith("/files/") and self.server.folder:
            self.send_file(path[len("/files/"):])
        else:
            self.answer(404, b"not here")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # Clients that give up (time-outs, refused certificates, cancels) are
        # part of the tests, not faults of the server.
        pass


def exit_when_input_closes():
    sys.stdin.buffer.read()
    os._exit(0)


def main():
    cert, key = sys.argv[1], sys.argv[2]
    server = Server(("127.0.0.1", 0), Handler)
    server.folder = sys.argv[3] if len(sys.argv) > 3 else None
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    # The handshake happens in each request's thread, so a stalled client
    # cannot hold up the others.
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    threading.Thread(target=exit_when_input_closes, daemon=True).start()
    print("port %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
