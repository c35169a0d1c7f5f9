#pragma once

#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The serial-number master listing without its window: for each article that uses serial
// numbers, its serials of the deposits chosen with their entry, due date and exit, and the
// article's count.
namespace ListadoNumerosSerie {

struct Pedido
{
    // The ranges as typed; the upper bounds are completed with "z".
    QString desdeArticulo, hastaArticulo;
    QString desdeDescripcion, hastaDescripcion;
    QString desdeMarca, hastaMarca;
    QString desdeSerie, hastaSerie;
    // The deposits chosen (none lists nothing).
    QStringList depositos;
    // "E" in stock, "S" gone out, "A" both.
    QString condicion = QStringLiteral("A");
    // "N" number, "D" description, "E" equivalence, "M" brand.
    QString orden = QStringLiteral("N");
};

// The upper serial bound: as typed followed by "z", 15 characters.
QString HastaSerie(const QString &hasta);

// The listing on the opened output, `cancelo` asked before each article and each serial. True
// when it stands; otherwise the output is discarded.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoNumerosSerie
