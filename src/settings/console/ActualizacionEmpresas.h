#pragma once

#include <QList>
#include <QString>

#include <functional>

// The schema upgrade over the companies of the shared company list: each chosen company is
// opened in turn as company selection opens it, brought to the chosen versions and converted,
// and the company open before is open again at the end.
namespace ActualizacionEmpresas {

struct Entrada
{
    QString nombre;
    QString carpeta; // as the company file writes it
};

// The open company first, then every line of the company file with a comma, in file order,
// except the open company's own; none of the others is left out for their number.
QList<Entrada> CargoLasEmpresas();

// Runs the versions (catalogue indexes, in catalogue order) on the companies given, in order.
// A company that does not open, or whose logged-in user is barred from adding columns there
// (position 7 of the console's rights), is passed over with a message. `enProceso` hears the
// name of each company as its turn comes.
void Agrego(const QList<int> &versiones, const QList<Entrada> &empresas,
            const std::function<void(const QString &nombre)> &enProceso);

} // namespace ActualizacionEmpresas
