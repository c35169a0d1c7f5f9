#include "VentanaImportacionMaestro.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace Consolidador {

VentanaImportacionMaestro::VentanaImportacionMaestro(const QString &nombre, const QString &titulo,
                                                     QWidget *padre)
    : VentanaImportacion(nombre, titulo, padre),
      CHKMod(new QCheckBox(QStringLiteral("Actualizar"))),
      CHKAlta(new QCheckBox(QStringLiteral("Agregar Nuevos")))
{
    CHKMod->setObjectName(QStringLiteral("CHKMod"));
    CHKAlta->setObjectName(QStringLiteral("CHKAlta"));
    CHKMod->setChecked(true);
    CHKAlta->setChecked(true);
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    opciones->setObjectName(QStringLiteral("Frame_0"));
    auto *marcas = new QVBoxLayout(opciones);
    marcas->addWidget(CHKMod);
    marcas->addWidget(CHKAlta);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(opciones);
    Armo();
}

} // namespace Consolidador
