"""An SMTP server on 127.0.0.1 for the mail tests, on a free port it names after "listo": every
message it takes is appended to a file as one JSON line (envelope, raw text, the plain body decoded
and the attachments by file name, with their content types). Options: refuse a recipient, accept connections and never
answer, offer STARTTLS with a certificate and require AUTH PLAIN/LOGIN of one account."""

import argparse
import asyncio
import email
import email.policy
import json
import socket
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Guardo:
    def __init__(self, archivo, rechazados):
        self.archivo = archivo
        self.rechazados = set(rechazados)

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.rechazados:
            return "550 5.1.1 buzón inexistente"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        mensaje = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        cuerpo = mensaje.get_body(("plain",))
        adjuntos = {}
        tipos = {}
        for parte in mensaje.walk():
            if parte.get_filename():
                adjuntos[parte.get_filename()] = parte.get_payload(decode=True).decode("latin-1")
                tipos[parte.get_filename()] = parte.get_content_type()
        with open(self.archivo, "a", encoding="utf-8") as f:
            f.write(json.dumps({
                "de": envelope.mail_from,
                "para": envelope.rcpt_tos,
                "texto": envelope.original_content.decode("utf-8", "replace"),
                "cuerpo": cuerpo.get_content().replace("\r\n", "\n") if cuerpo is not None else None,
                "adjuntos": adjuntos,
                "tipos": tipos,
                "asunto": str(mensaje.get("Subject", "")),
                "tls": session.ssl is not None,
                "cuenta": getattr(session, "login_data", None) is not None,
            }) + "\n")
        return "250 Message accepted"


def autentico(usuario, clave):
    def control(server, session, envelope, mechanism, auth_data):
        if isinstance(auth_data, LoginPassword) and \
                auth_data.login.decode() == usuario and auth_data.password.decode() == clave:
            return AuthResult(success=True)
        return AuthResult(success=False, handled=False)
    return control


class ControladorEnSocket(Controller):
    """Serves on a socket already bound, so that the port is the kernel's free choice and never one
    another test took between a pick and the bind (a failed bind leaves the library waiting its
    whole start-up time)."""

    def __init__(self, manejador, enchufe, **opciones):
        super().__init__(manejador, hostname="127.0.0.1", port=enchufe.getsockname()[1],
                         **opciones)
        self.enchufe = enchufe

    def _create_server(self):
        return self.loop.create_server(self._factory_invoker, sock=self.enchufe,
                                       ssl=self.ssl_context)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--archivo", required=True)
    p.add_argument("--rechazo", action="append", default=[])
    p.add_argument("--silencioso", action="store_true")
    p.add_argument("--certificado")
    p.add_argument("--clave")
    p.add_argument("--usuario")
    p.add_argument("--contrasena")
    p.add_argument("--segundos", type=float, default=60)
    a = p.parse_args()

    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(5)
    if a.silencioso:
        print("listo", s.getsockname()[1], flush=True)
        conexiones = []
        fin = time.time() + a.segundos
        s.settimeout(0.2)
        while time.time() < fin:
            try:
                conexiones.append(s.accept()[0])
            except socket.timeout:
                pass
        return

    opciones = {}
    if a.certificado:
        contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexto.load_cert_chain(a.certificado, a.clave)
        opciones.update(tls_context=contexto, require_starttls=True)
    if a.usuario:
        opciones.update(authenticator=autentico(a.usuario, a.contrasena),
                        auth_required=True, auth_require_tls=True)
    # A loaded machine (the whole suite at once) can take longer than the library's five seconds
    # to start the server's thread.
    controlador = ControladorEnSocket(Guardo(a.archivo, a.rechazo), s, ready_timeout=60,
                                      **opciones)
    controlador.start()
    print("listo", controlador.port, flush=True)
    try:
        time.sleep(a.segundos)
    finally:
        controlador.stop()


if __name__ == "__main__":
    sys.exit(main())
