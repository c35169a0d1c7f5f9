// The garnishment list and the registry copy: any file, in either form, is searched without
// harm for an identifier of its own and for others, and its cleaned copy holds no double quote
// and no NUL.

#include "DatosGenerales.h"
#include "Entrada.h"
#include "RutinasDorselPadrones.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    const QByteArrayView entrada = Entrada::bytes(datos, largo);
    const QString lista = Entrada::escribo(QStringLiteral("Padron_202402.txt"), entrada);
    // The identifier of the input's first line, where a list keeps it, and two of the ends.
    const QString propio = QString::fromLatin1(entrada.toByteArray().mid(8, 11));
    for (const QString &cuit :
         {propio, QStringLiteral("20111111112"), QStringLiteral("99999999999")})
        RutinasDorsel::ControloPadronEmbargos(cuit, QDate(2024, 3, 15), Entrada::carpeta(),
                                              QString());
    QString copia = lista;
    if (RutinasSarvel::CopioPadronLimpio(copia)) {
        QFile f(copia);
        Entrada::exijo(f.open(QIODevice::ReadOnly), "la copia se abre");
        const QByteArray limpio = f.readAll();
        Entrada::exijo(!limpio.contains('"') && !limpio.contains('\0'),
                       "la copia sin comillas ni ceros");
    }
    return 0;
}
