// The print spool of the service vouchers found in the company folder (one an older version or
// another program wrote, or a file put there by hand): one record a line, in Windows-1252. Any
// record reads back as its key's parts within their widths, the text after its first comma
// without a known marker at either end, or as a record refused; a record of a key, a comma and
// a text is never refused.

#include "CodePage.h"
#include "Entrada.h"
#include "RegistroSpool.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    const QByteArrayView entrada = Entrada::bytes(datos, largo);
    for (const QString &registro :
         CodePage::lineasDesdeWindows(QByteArray(entrada.data(), entrada.size()))) {
        const std::optional<RegistroSpool::Linea> l = RegistroSpool::LeoLinea(registro);
        const qsizetype coma = registro.indexOf(QLatin1Char(','));
        Entrada::exijo(l.has_value() == (registro.size() > 32 && coma >= 0),
                       "solo se rechaza un registro sin llave o sin coma");
        if (!l)
            continue;
        const RegistroSpool::Clave &c = l->clave;
        Entrada::exijo(c.cliente.size() <= 7 && c.interno.size() == 12 && c.codigo.size() == 2 &&
                           c.item.size() == 2 && c.letra.size() == 1 && c.sucursal.size() == 4 &&
                           l->impresora.size() == 2,
                       "la llave en sus anchos");
        for (const QString &modo : {l->inicio, l->fin})
            Entrada::exijo(modo.isEmpty() || modo == QLatin1String("C") ||
                               modo == QLatin1String("N"),
                           "una fuente conocida");
        Entrada::exijo(registro.mid(coma + 1).contains(l->texto), "el texto tras la coma");
    }
    return 0;
}
