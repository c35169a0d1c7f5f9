// The tax authority's answer to a request file (or anything else), read as the window reads it:
// a line at a time from the file. Every line is either refused with why or, when it is an
// accepted or a rejected record, reads as one whose dates are days, whose number is of twelve
// digits and whose authorisation code of fourteen; and the file's lines are those its bytes hold.

#include "CodePage.h"
#include "Entrada.h"
#include "RegistroRespuestaRECE.h"

#include <QByteArray>
#include <QRegularExpression>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    using namespace RespuestaRECE;
    const QByteArrayView entrada = Entrada::bytes(datos, largo);
    const QString ruta = Entrada::escribo(QStringLiteral("F136_respuesta.txt"), entrada);
    static const QRegularExpression digitos(QStringLiteral("^\\d+$"));
    qint64 lineas = 0;
    const bool abierto = RecorroArchivo(ruta, [&lineas](const QString &l) {
        ++lineas;
        Entrada::exijo(!l.contains(QLatin1Char('\n')), "una línea sin su fin");
        if (!DefectoDeLinea(l).isEmpty())
            return true;
        if (const auto a = LeoAceptado(l)) {
            Entrada::exijo(a->emision.isValid() && a->vencimiento.isValid(), "fechas que son días");
            Entrada::exijo(a->numero.size() == 12 && digitos.match(a->numero).hasMatch(),
                           "un número de doce dígitos");
            Entrada::exijo(a->cae.size() == 14 && digitos.match(a->cae).hasMatch(),
                           "un código de catorce dígitos");
        }
        if (const auto r = LeoRechazado(l)) {
            Entrada::exijo(r->emision.isValid() && r->fecha.isValid(), "fechas que son días");
            Entrada::exijo(r->numero.size() == 12, "un número de doce dígitos");
        }
        return true;
    });
    Entrada::exijo(abierto, "el archivo se abre");
    // Lines longer than the reader's buffer come in pieces; short ones are the bytes' own.
    if (entrada.size() < 60000)
        Entrada::exijo(lineas == entrada.toByteArray().count('\n') +
                                     (!entrada.isEmpty() && !entrada.endsWith('\n') ? 1 : 0),
                       "las líneas del archivo");
    return 0;
}
