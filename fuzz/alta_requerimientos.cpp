// The file of requisition records a user chooses for the automatic requisitions (made by another
// program, by hand, or by anything): comma-separated text, one record a line, whose fields may be
// quoted within their line. A line either is refused, without fields, or its fields are refused
// with why, or it reads as a record of nine fields with their defaults: a department (the one
// given when blank), a buyer ("GENERICO" when blank), finite quantities, and a due date that
// names a day.

#include "ArchivoDeFilas.h"
#include "Entrada.h"
#include "RegistroAltaRequerimiento.h"

#include <QLocale>

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    const QString ruta =
        Entrada::escribo(QStringLiteral("requerimientos.txt"), Entrada::bytes(datos, largo));
    static const QLocale numeros(QLocale::Spanish, QLocale::Argentina);
    ArchivoDeFilas archivo;
    QString error;
    Entrada::exijo(archivo.Abro(ruta, error), "un archivo de texto siempre se abre");
    QList<QVariant> campos;
    while (archivo.Siguiente(campos, error)) {
        // A line that does not read comes without fields and with why; one that reads is
        // refused for its fields or taken.
        if (!archivo.Rechazo().isEmpty()) {
            Entrada::exijo(campos.isEmpty(), "una línea rechazada no da campos");
            continue;
        }
        Entrada::exijo(archivo.Linea() >= 1, "la línea de cada registro");
        for (const QVariant &c : campos)
            Entrada::exijo(!c.toString().contains(QChar(u'\0')), "ningún campo con NUL");
        if (!RegistroAltaRequerimiento::Defecto(campos, true, QStringLiteral("D01"), numeros)
                 .isEmpty())
            continue;
        Entrada::exijo(campos.size() == RegistroAltaRequerimiento::kCampos, "nueve campos");
        const RegistroAltaRequerimiento::Registro r = RegistroAltaRequerimiento::Leo(
            campos, QStringLiteral("D01"), QStringLiteral("31/01/2027"), numeros);
        Entrada::exijo(!r.departamento.isEmpty() && !r.comprador.isEmpty(),
                       "departamento y comprador por omisión");
        Entrada::exijo(std::isfinite(r.bultos) && std::isfinite(r.cantidad), "cantidades finitas");
        Entrada::exijo(r.articulo == r.articulo.trimmed(), "el artículo sin blancos alrededor");
        const QDate vence = RegistroAltaRequerimiento::Fecha(r.vencimiento);
        Entrada::exijo(vence.isValid(), "un vencimiento que es un día");
        Entrada::exijo(!vence.isValid() || vence.toString(QStringLiteral("d/M/yyyy")) ==
                                               QDate::fromString(r.vencimiento.trimmed(),
                                                                 QStringLiteral("d/M/yyyy"))
                                                   .toString(QStringLiteral("d/M/yyyy")),
                       "la fecha es el día que el texto nombra");
    }
    return 0;
}
