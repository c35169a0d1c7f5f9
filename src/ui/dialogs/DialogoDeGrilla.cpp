#include "DialogoDeGrilla.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "Grilla.h"
#include "RutinasGrilla.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace DialogoDeGrilla {

void Armo(QDialog &dialogo, const QString &nombre, BrowseGrid &grilla, QWidget &opciones,
          QPushButton &aceptar, QPushButton &cancelar)
{
    dialogo.setObjectName(nombre);
    dialogo.setSizeGripEnabled(true);
    grilla.setObjectName(QStringLiteral("Table1"));
    aceptar.setObjectName(QStringLiteral("CMDAceptar"));
    cancelar.setObjectName(QStringLiteral("CMDCancelar"));
    for (QPushButton *b : {&aceptar, &cancelar})
        b->setAutoDefault(false);
    auto *pie = new QHBoxLayout;
    pie->addWidget(&opciones);
    pie->addStretch();
    pie->addWidget(&aceptar);
    pie->addWidget(&cancelar);
    auto *todo = new QVBoxLayout(&dialogo);
    todo->addWidget(&grilla, 1);
    todo->addLayout(pie);
    dialogo.resize(820, 440);
}

void Columnas(BrowseGrid &grilla, std::span<const DisenoColumna> columnas,
              const std::function<void(ColumnaGrilla &)> &ajuste)
{
    for (const DisenoColumna &d : columnas) {
        ColumnaGrilla c;
        c.Caption = QString::fromUtf8(d.caption);
        c.DataField = QString::fromLatin1(d.campo);
        c.NumberFormat = QString::fromLatin1(d.formato);
        c.Width = 1400;
        if (ajuste)
            ajuste(c);
        grilla.AgregoColumna(c);
    }
    grilla.setFilterBar(true);
    grilla.setVistaAgrupada(true);
}

void Abro(QWidget &dialogo, EstadoGrilla &estado, BrowseGrid &grilla, bool abro)
{
    estado.grilla = &grilla;
    estado.conexion = ConexionGestionData.get();
    if (abro && estado.conexion != nullptr)
        RutinasGrilla::AbroGrilla(dialogo, estado);
    RutinasGrilla::ConectoGrilla(dialogo, estado);
}

} // namespace DialogoDeGrilla
