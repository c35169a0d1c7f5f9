#pragma once

#include "SentenciaGrilla.h"

#include <QDialog>
#include <QVariantList>

class EditFecha;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// "Buscar": finds rows of GrillaDialogo by one of its visible columns: the value typed (a date
// for date columns), compared with all of the field, its first positions or any part of it,
// down or up. The database answers the position of each hit, which becomes the grid's current
// row. The values searched and the comparison are kept per user.
class FRMBuscar final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMBuscar(QWidget *parent = nullptr);
    ~FRMBuscar() override;

    // The values searched are kept, the newest 21 of them.
    static constexpr int kHistoria = 21;
    static QString Seccion();

    QComboBox *COMCampo() const { return m_campo; }
    QComboBox *COMBuscar() const { return m_buscar; }
    EditFecha *TXTFecha() const { return m_fecha; }
    QComboBox *COMCompara() const { return m_compara; }
    QRadioButton *COMDireccion(int valor) const { return m_direccion[valor]; }
    QCheckBox *CHKDesde() const { return m_desde; }
    QPushButton *CMDFindFirst() const { return m_primero; }
    QPushButton *CMDFindNext() const { return m_siguiente; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

    void FindFirstJET();
    void FindNextJET();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void elijoColumna();
    void cambio();
    // The condition of the search and the text shown in its messages; false after telling the
    // user the value does not read as the column's kind.
    bool ArmoCriterioBusqueda();
    void busco(bool siguiente);
    bool haciaArriba() const;

    QString m_dataField;
    QString m_campoSentencia;
    SentenciaGrilla::Tipo m_tipo = SentenciaGrilla::Tipo::Texto;
    QString m_criterio;
    QVariantList m_valores;
    QString m_mostrado;
    QComboBox *m_campo;
    QComboBox *m_buscar;
    EditFecha *m_fecha;
    QComboBox *m_compara;
    QRadioButton *m_direccion[2];
    QCheckBox *m_desde;
    QPushButton *m_primero;
    QPushButton *m_siguiente;
    QPushButton *m_cancelar;
};
