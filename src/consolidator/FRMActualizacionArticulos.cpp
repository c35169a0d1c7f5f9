#include "FRMActualizacionArticulos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace Consolidador {

FRMActualizacionArticulos::FRMActualizacionArticulos(QWidget *padre)
    : VentanaImportacion(QStringLiteral("FRMActualizacionArticulos"),
                         QStringLiteral("Actualización de Articulos"), padre),
      CHKMod(new QCheckBox(QStringLiteral("Actualizar"))),
      CHKAlta(new QCheckBox(QStringLiteral("Agregar Nuevos")))
{
    CHKMod->setObjectName(QStringLiteral("CHKMod"));
    CHKAlta->setObjectName(QStringLiteral("CHKAlta"));
    CHKMod->setChecked(true);
    CHKAlta->setChecked(true);
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    auto *marcas = new QVBoxLayout(opciones);
    marcas->addWidget(CHKMod);
    marcas->addWidget(CHKAlta);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(opciones);
    Armo();
}

PasoImportacion::Fin FRMActualizacionArticulos::Corro(PasoImportacion &paso)
{
    ActualizacionArticulos articulos;
    articulos.Actualizar = CHKMod->isChecked();
    articulos.Agregar = CHKAlta->isChecked();
    return paso.Corro(articulos.Paso());
}

} // namespace Consolidador
