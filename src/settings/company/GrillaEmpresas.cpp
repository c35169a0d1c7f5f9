#include "GrillaEmpresas.h"

#include "ArchivoEmpresas.h"
#include "ArregloLineas.h"
#include "GrillaArreglo.h"

#include <QHeaderView>
#include <QTableView>

namespace GrillaEmpresas {

void Armo(GrillaArreglo &grilla, ArregloLineas &filas)
{
    grilla.AgregoColumna({.DataField = QStringLiteral("Empresa"),
                          .Caption = QStringLiteral("Empresa"),
                          .Width = 3000});
    grilla.AgregoColumna({.DataField = QStringLiteral("Carpeta"),
                          .Caption = QStringLiteral("Carpeta o Directorio"),
                          .Width = 4500});
    grilla.setSoloLectura(true);
    grilla.Enlazo(&filas);
    QTableView *vista = grilla.Vista();
    vista->setSelectionMode(QAbstractItemView::SingleSelection);
    vista->verticalHeader()->hide();
    vista->horizontalHeader()->setSectionsClickable(true);
}

void Lleno(ArregloLineas &filas, const QList<RutinasGenerales::Empresa> &empresas)
{
    filas.Redimensiono(int(empresas.size()), 2);
    for (int i = 0; i < empresas.size(); ++i) {
        filas(i, 0) = empresas.at(i).Nombre;
        filas(i, 1) = empresas.at(i).Carpeta;
    }
}

} // namespace GrillaEmpresas
