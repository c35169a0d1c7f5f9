#pragma once

#include "ImportacionMaestro.h"
#include "RegistroListado.h"
#include "VentanaImportacion.h"

#include <QStringList>

#include <functional>

class QCheckBox;

namespace Consolidador {

// The window of a master-data import: the options "Listar Novedades" (not ticked when it
// opens), "Actualizar" and "Agregar Nuevos" (both ticked).
class VentanaImportacionMaestro : public VentanaImportacion
{
    Q_OBJECT

public:
    QCheckBox *Listar() const { return CHKLista; }
    QCheckBox *Actualizar() const { return CHKMod; }
    QCheckBox *Agregar() const { return CHKAlta; }

protected:
    VentanaImportacionMaestro(const QString &nombre, const QString &titulo, QWidget *padre);

    // What the step's listing shows.
    struct Novedades
    {
        QString que; // what is imported, for the title ("Articulos")
        QString cabecera;
        QStringList columnas;
        // A novelty's line and its cells.
        std::function<QString(const Recordset &, const QString &, QStringList &)> linea;
        // What the listing says of the run as a whole before its totals; empty for nothing.
        std::function<QString()> nota;
    };
    // The step's run with the window's options, listed when the user asked for it.
    PasoImportacion::Fin CorroListando(PasoImportacion &paso, ImportacionMaestro &importacion,
                                       const PasoImportacion::Paso &pasos,
                                       const Novedades &novedades);

private:
    // With "Listar Novedades", the output options: given up, nothing runs and the window stays.
    bool Valido() override;

    QCheckBox *CHKLista;
    QCheckBox *CHKMod;
    QCheckBox *CHKAlta;
    RegistroListado m_registro;
};

} // namespace Consolidador
