#pragma once

#include "RutinasGrilla.h"

#include <QChar>
#include <QObject>
#include <QString>

#include <functional>

class Grilla;
class QLineEdit;

namespace RutinasGrilla {

// The captions of the columns AUXILIAR1 to AUXILIAR4 of an article ("A"), customer ("C") or
// supplier ("P") grid: each auxiliary field's name goes to the column of its own number; a
// blank name, or a field not defined, leaves that caption as it was.
void PongoTitulosAuxiliares(QChar prefijo, Grilla &grilla);

// The quick lookup typed in an entry field: a text that begins or ends with the quick-search
// character (the general data's) asks for the rows of the entity ("A" articles, "C"
// customers, "P" suppliers, "S" cost centres, "N" business areas, "I" accounts) whose
// description contains the text (the character first) or begins with it (the character last);
// the character alone lists them all. The text is a value, never part of the statement; the
// quick-search character is no part of it. Nothing for any other text, and for the entities of
// the accounting program outside its accounting mode. `contexto` is the caller's voucher kind
// ("FC" and "PD" list invoiceable articles and customers only; "CF" takes the funds accounts).
// The statement goes to the grid's state (select, where with its values, order; no filter).
bool ConsultaPorDescripcion(QChar entidad, const QString &texto, const QString &contexto,
                            EstadoGrilla &estado);

// The quick lookup of an entry field: when its text asks for one, the lookup grid of the state
// opens over it at the place given (without the time in the caption), comes to the front and
// takes the focus. False when the text asks for none; the field's own lookup runs then.
bool BuscoPorDescripcion(QWidget &ventana, EstadoGrilla &estado, QChar entidad,
                         const QLineEdit &campo, const QString &contexto, int izquierda,
                         int arriba);
// The window's lookup grid for those quick lookups under one of its fields: hidden until a
// lookup fills it, over the management connection. Enter or a double click on a row puts the
// row's code in the field, closes the list and gives the field Enter, as if the code had been
// typed; the list closes too when the focus leaves it. Its rows go with it: the next lookup reads
// them again.
class ConsultaRapida final : public QObject
{
public:
    ConsultaRapida(QWidget &ventana, BrowseGrid &grilla, QLineEdit &campo);

    // Cancel while the list is shown: it closes, and the field is left empty, enabled and with
    // the focus. False, and nothing done, while the list is hidden.
    bool CierroSiAbierta();
    // Called when a row's code has gone into the field, before the field is given Enter.
    void AlElegir(std::function<void()> accion) { m_alElegir = std::move(accion); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void eligo();
    void cierro();

    QWidget &m_ventana;
    BrowseGrid &m_grilla;
    QLineEdit &m_campo;
    std::function<void()> m_alElegir;
};

// Prepares the window's lookup grid for the state and the field; the object answers for it as
// long as the window lives.
ConsultaRapida &PreparoConsultaRapida(QWidget &ventana, BrowseGrid &grilla, EstadoGrilla &estado,
                                      QLineEdit &campo);

} // namespace RutinasGrilla
