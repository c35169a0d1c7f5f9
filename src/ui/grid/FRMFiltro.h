#pragma once

#include "SentenciaGrilla.h"

#include <QDialog>

class EditFecha;
class EditNumero;
class EditTexto;
class QComboBox;
class QLabel;
class QPushButton;

// "Filtrado por": composes the filter-bar text of one column of GrillaDialogo (the column
// ParametrosEntero[0] names) with two dates, two numbers, or two texts and how they compare,
// starting from the current row's value. "&Filtrar Ahora" leaves "F" in ParametrosTexto[0] so
// that the caller applies it at once. The comparison chosen is kept per user.
class FRMFiltro final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMFiltro(QWidget *parent = nullptr);
    ~FRMFiltro() override;

    QComboBox *COMCompara() const { return m_compara; }
    QLabel *Label(int indice) const { return m_etiquetas[indice]; }
    EditFecha *TXTDesdeF() const { return m_desdeF; }
    EditFecha *TXTHastaF() const { return m_hastaF; }
    EditNumero *TXTDesdeN() const { return m_desdeN; }
    EditNumero *TXTHastaN() const { return m_hastaN; }
    EditTexto *TXTDesdeT() const { return m_desdeT; }
    EditTexto *TXTHastaT() const { return m_hastaT; }
    QPushButton *CMDFiltrar() const { return m_filtrar; }
    QPushButton *CMDAnular() const { return m_anular; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void cambioComparacion();
    void lleno(bool filtrarAhora);
    void acepto();
    QString comparacion() const;

    int m_columna = 0;
    SentenciaGrilla::Tipo m_tipo = SentenciaGrilla::Tipo::Texto;
    QComboBox *m_compara;
    QLabel *m_etiquetas[2];
    EditFecha *m_desdeF;
    EditFecha *m_hastaF;
    EditNumero *m_desdeN;
    EditNumero *m_hastaN;
    EditTexto *m_desdeT;
    EditTexto *m_hastaT;
    QPushButton *m_filtrar;
    QPushButton *m_anular;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
