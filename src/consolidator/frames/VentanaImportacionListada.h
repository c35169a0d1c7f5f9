#pragma once

#include "RegistroListado.h"
#include "VentanaImportacion.h"

#include <QStringList>

#include <functional>

class QCheckBox;

namespace Consolidador {

// The window of an import step that lists its novelties on request: "Listar Novedades" (not
// ticked when it opens) asks for the output options before the run, and the run prints a
// line per novelty and the step's totals.
class VentanaImportacionListada : public VentanaImportacion
{
    Q_OBJECT

public:
    QCheckBox *Listar() const { return CHKLista; }

protected:
    VentanaImportacionListada(const QString &nombre, const QString &titulo, QWidget *padre);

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
        // The totals line, once the run ended, and the cell (from 1) that holds it.
        std::function<QString()> totales;
        int celdaTotales = 0;
    };
    // The listing of an import that gives its novelty's line (`LineaNovedad`) and its totals
    // (`Totales`) itself.
    template <class Importacion>
    static Novedades NovedadesDe(Importacion &importacion, const QString &que,
                                 const QString &cabecera, const QStringList &columnas,
                                 int celdaTotales)
    {
        Novedades novedades;
        novedades.que = que;
        novedades.cabecera = cabecera;
        novedades.columnas = columnas;
        novedades.linea = [&importacion](const Recordset &fila, const QString &nota,
                                         QStringList &celdas) {
            return importacion.LineaNovedad(fila, nota, celdas);
        };
        novedades.totales = [&importacion] { return importacion.Totales(); };
        novedades.celdaTotales = celdaTotales;
        return novedades;
    }
    // Lays the window out: `antes` (the step's own frame; none when null) over the frame
    // "Opciones" that holds "Listar Novedades".
    void ArmoConOpciones(QWidget *antes = nullptr);

    // The step's run, listed when the user asked for it.
    PasoImportacion::Fin CorroListando(PasoImportacion &paso, const PasoImportacion::Paso &pasos,
                                       const Novedades &novedades);
    // A document step's run on CorroListando: the listing of `que` with the step's heading and
    // lines under `columnas`, its totals in the last column.
    template <class Importacion>
    PasoImportacion::Fin CorroDocumentos(PasoImportacion &paso, Importacion &importacion,
                                         const QString &que, const QStringList &columnas)
    {
        Novedades novedades;
        novedades.que = que;
        novedades.cabecera = Importacion::Cabecera();
        novedades.columnas = columnas;
        novedades.linea = &Importacion::LineaNovedad;
        novedades.totales = [&importacion] { return importacion.Totales(); };
        novedades.celdaTotales = int(columnas.size());
        return CorroListando(paso, importacion.Paso(), novedades);
    }

    // With "Listar Novedades", the output options: given up, nothing runs and the window stays.
    bool Valido() override;

    QCheckBox *const CHKLista;

private:
    RegistroListado m_registro;
};

} // namespace Consolidador
