#pragma once

#include <QString>

class QEvent;
class QGroupBox;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

// A lookup's range frame: the two boxes, named "TXTDHCliente_0" and "_1" and captioned "&Desde"
// and "&Hasta", made into `cajas`, then the range's own button.
void ArmoMarcoRango(QGroupBox &marco, QLineEdit *(&cajas)[2], QPushButton &aceptar);

// A titled frame over a range's two given controls, one a row captioned "&Desde" and "&Hasta",
// as the batch windows show their ranges of codes and dates.
QGroupBox *MarcoDesdeHasta(const QString &titulo, QWidget *desde, QWidget *hasta);

// The "Desde" and "Hasta" boxes of a range of codes over a lookup's list: a code typed is
// completed to the level structure of its kind when its box is left (not when the user leaves
// for "Cancelar"), a double click on "Hasta" copies "Desde" into it and moves on, and Enter in
// either moves to the next control.
class RangoDeCodigos final
{
public:
    RangoDeCodigos(QWidget &ventana, QLineEdit &desde, QLineEdit &hasta, const QWidget &cancelar,
                   const QString &tipo);

    // Watches the two boxes through the window's event filter: true when the event was taken.
    bool Evento(QObject *objeto, QEvent *evento);
    // Enter pressed in the window: true, after moving on, when the focus was in a box.
    bool Enter();

private:
    QWidget &m_ventana;
    QLineEdit &m_desde;
    QLineEdit &m_hasta;
    const QWidget &m_cancelar;
    QString m_tipo;
};

// The two party boxes of a range in a batch or listing window, of that kind of codes ("C",
// "P"): a right click opens the lookup (the box disabled meanwhile) and a chosen code moves on;
// leaving a box completes its code as RangoDeCodigos does, and a double click on the upper
// bound copies the lower one and moves on. `subtipo`, when given, narrows the lookup (articles
// "D": only those that carry a dispatch or lot).
void PreparoRangoConConsulta(QWidget *ventana, QLineEdit *desde, QLineEdit *hasta,
                             QPushButton *cancelar, const QString &tipo,
                             const QString &subtipo = {});

// A right click on a code box opens the general lookup of the kind `tipo`, narrowed by `subtipo`
// (not when empty), the box disabled meanwhile; a code chosen goes into the box and the focus
// moves on, else the focus stays in the box.
void ConsultaGeneralAlClicDerecho(QWidget *ventana, QLineEdit *caja, const QString &tipo,
                                  const QString &subtipo = {});
