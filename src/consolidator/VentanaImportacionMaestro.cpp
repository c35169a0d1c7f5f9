/*
 * Gives the master-data import windows their three options and runs the import with them, with or
 * without a listing. Valido asks for the listing's output before anything runs, and CorroListando
 * then passes the options to the import and feeds each novelty to the listing. Both use
 * m_registro, so Valido has to come first.
 */
#include "VentanaImportacionMaestro.h"

#include "CorridaListado.h"
#include "ListadoNovedades.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace Consolidador {

VentanaImportacionMaestro::VentanaImportacionMaestro(const QString &nombre, const QString &titulo,
                                                     QWidget *padre)
    : VentanaImportacion(nombre, titulo, padre),
      CHKLista(new QCheckBox(QStringLiteral("Listar Novedades"))),
      CHKMod(new QCheckBox(QStringLiteral("Actualizar"))),
      CHKAlta(new QCheckBox(QStringLiteral("Agregar Nuevos")))
{
    CHKLista->setObjectName(QStringLiteral("CHKLista"));
    CHKMod->setObjectName(QStringLiteral("CHKMod"));
    CHKAlta->setObjectName(QStringLiteral("CHKAlta"));
    CHKMod->setChecked(true);
    CHKAlta->setChecked(true);
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    opciones->setObjectName(QStringLiteral("Frame_0"));
    auto *marcas = new QVBoxLayout(opciones);
    marcas->addWidget(CHKLista);
    marcas->addWidget(CHKMod);
    marcas->addWidget(CHKAlta);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(opciones);
    // Comes last because it lays out the window around Panel, which is filled by now.
    Armo();
}

// Without the listing the output is not asked for and the window is valid at once.
bool VentanaImportacionMaestro::Valido()
{
    return !CHKLista->isChecked() ||
           CorridaListado::AbroSalida(*this, m_registro, QStringLiteral("PEI"));
}

PasoImportacion::Fin VentanaImportacionMaestro::CorroListando(PasoImportacion &paso,
                                                              ImportacionMaestro &importacion,
                                                              const PasoImportacion::Paso &pasos,
                                                              const Novedades &novedades)
{
    importacion.Actualizar = CHKMod->isChecked();
    importacion.Agregar = CHKAlta->isChecked();
    if (!CHKLista->isChecked())
        return paso.Corro(pasos);
    ListadoNovedades listado(m_registro, ListadoNovedades::Titulo(novedades.que),
                             novedades.cabecera, novedades.columnas);
    // The handler refers to the listing and to novedades, which live only during this call, so it
    // is removed as soon as the run returns.
    paso.AlNovedad([&](const Recordset &fila, const QString &novedad) {
        QStringList celdas;
        const QString linea = novedades.linea(fila, novedad, celdas);
        listado.Linea(linea, celdas);
    });
    const PasoImportacion::Fin fin = paso.Corro(pasos);
    paso.AlNovedad({});
    if (const QString nota = novedades.nota ? novedades.nota() : QString(); !nota.isEmpty())
        listado.Linea(nota, {QString(), QString(), nota});
    // Written after the run, when the counts are final, and also when it was interrupted.
    listado.TotalesMaestro(importacion.Modificados(), importacion.Altas());
    listado.Termino(fin == PasoImportacion::Fin::Terminado);
    return fin;
}

} // namespace Consolidador
