#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "Comodines y Sentencias": the wildcards and the predefined sentences that a line of an SQL
// report may hold, put into the box of the line dialog that last had the focus (the concept or
// one of the two statements), by a double click or by dragging an entry onto a box. It opens
// beside the line dialog, as a window of its own, and closes with it.
class FRMReportesSQLComodines final : public QWidget
{
    Q_OBJECT

public:
    // The three boxes of the line dialog; `decimales` are the amount decimals the local-currency
    // sentences round to.
    FRMReportesSQLComodines(QLineEdit *concepto, QPlainTextEdit *sentencia1,
                            QPlainTextEdit *sentencia2, int decimales, QWidget *padre);

    QPushButton *CMDComodines() const { return m_comodines; }
    QPushButton *CMDSentencias() const { return m_sentencias; }
    QListWidget *LSTComodines() const { return m_lista; }
    // The box that the next entry goes into.
    QWidget *Destino() const { return m_destino; }

    // The format of what a drag of a list entry carries: the entry's row.
    static QString FormatoArrastre();

    void MuestroComodines();
    void MuestroSentencias();
    // What a double click on the list's row does: a wildcard is inserted at the target's caret,
    // followed by one blank; a sentence replaces a statement box's whole text by its caption
    // (resolved when the report runs) or, with Shift held, by its statement.
    void Elijo(int fila, bool conShift);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    QWidget *cajaDe(QObject *objeto) const;
    void marcoBoton();

    QLineEdit *m_concepto;
    QPlainTextEdit *m_sentencia1;
    QPlainTextEdit *m_sentencia2;
    int m_decimales;
    QWidget *m_destino;
    bool m_enSentencias = false;
    QPushButton *m_comodines;
    QPushButton *m_sentencias;
    QListWidget *m_lista;
};
