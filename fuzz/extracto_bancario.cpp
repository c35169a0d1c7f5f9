// A bank's download file of any of the three systems (or anything else), read line by line for
// the account code its first record names: whatever the bytes, a line reads or is passed over,
// and what reads holds a date, an amount and codes of the layout's sizes.

#include "Entrada.h"
#include "RegistroExtractoBanco.h"

#include <QByteArray>
#include <QList>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    using namespace RegistroExtractoBanco;
    const QList<QByteArray> lineas = Entrada::bytes(datos, largo).toByteArray().split('\n');
    const QString primera = QString::fromLatin1(lineas.front());
    const std::pair<Sistema, QString> sistemas[] = {
        {Sistema::Datanet, primera.mid(1, 5)},
        {Sistema::Newnet, primera.mid(35, 3)},
        {Sistema::Datacash, primera.mid(4, 2)},
    };
    for (const auto &[sistema, codigo] : sistemas)
        for (QByteArray linea : lineas) {
            if (linea.endsWith('\r'))
                linea.chop(1);
            Registro r;
            if (Leo(sistema, linea, codigo, r) != Lectura::Leido)
                continue;
            Entrada::exijo(linea.size() <= kLargoMaximo, "un renglón acotado");
            Entrada::exijo(r.fecha.isValid(), "una fecha");
            Entrada::exijo(r.saldo || (r.importe >= 0 &&
                                       (r.dh == QLatin1String("D") || r.dh == QLatin1String("H"))),
                           "un movimiento con su lado");
            Entrada::exijo(r.banco.size() == 3 && r.numero.size() <= 8 && r.transaccion.size() <= 5,
                           "códigos de su largo");
        }
    return 0;
}
