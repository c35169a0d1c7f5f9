#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// "Ordenar": builds a sort of several columns of GrillaDialogo, each ascending or descending.
// It reads the grid's order part from CodigoConsulta and leaves there the new one when
// accepted ("&Aceptar"), or the old one, trimmed, when cancelled; in group view the chosen
// columns go to the grid's grouping area with their arrows.
class FRMOrdenar final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMOrdenar(QWidget *parent = nullptr);

    QListWidget *LSTColumnas() const { return m_columnas; }
    QListWidget *LSTOrden() const { return m_orden; }
    QPushButton *CMDAgregar(int indice) const { return m_agregar[indice]; }
    QPushButton *CMDBorra() const { return m_borra; }
    QPushButton *CMDBorraTodo() const { return m_borraTodo; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void agrego(bool descendente);
    void borro();
    void acepto();

    QString m_ordenAnterior;
    bool m_descendente = false;
    QListWidget *m_columnas;
    QListWidget *m_orden;
    QPushButton *m_agregar[2];
    QPushButton *m_borra;
    QPushButton *m_borraTodo;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
