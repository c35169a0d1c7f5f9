// The transfer file of fund movements that another company's export wrote (or anyone else): a
// run of 440-byte records. Whatever the bytes, a record reads or is refused, and the check that
// runs before an import refuses exactly what does not read (and what is no text or does not end
// as a record ends); one that reads is written again as a whole record that reads back to the
// same record.

#include "Entrada.h"
#include "RegistroTransferencia.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    using namespace RegistroTransferencia;
    const QByteArrayView entrada = Entrada::bytes(datos, largo);
    for (qsizetype i = 0; i < Cantidad(entrada); ++i) {
        const QByteArrayView registro = Registro(entrada, i);
        const std::optional<Renglon> r = Leo(registro);
        Entrada::exijo(r || registro.front() != '7' || registro.size() == kLargo,
                       "un registro entero se lee o se rechaza");
        // The check before the import refuses what does not read, and nothing that does but for
        // what is no text or does not end as a record ends.
        const QString defecto = Defecto(registro);
        Entrada::exijo(
            registro.front() != '7' || defecto.isEmpty() == r.has_value() ||
                (r && !defecto.isEmpty() &&
                 (!registro.endsWith("\r\n") || defecto.startsWith(QLatin1String("tiene ")))),
            "el control rechaza lo que no se lee");
        if (!r)
            continue;
        Entrada::exijo(r->Clave().size() == 23, "la clave de 23 caracteres");
        const std::optional<QByteArray> escrito = Armo(*r);
        // An amount at the edge of its field may not come back within it once in a double.
        if (!escrito)
            continue;
        Entrada::exijo(escrito->size() == kLargo && escrito->endsWith("\r\n"),
                       "un registro entero");
        const std::optional<Renglon> releido = Leo(*escrito);
        Entrada::exijo(releido.has_value(), "lo escrito se lee");
        Entrada::exijo(Armo(*releido) == escrito, "lo escrito se relee igual");
    }
    return 0;
}
