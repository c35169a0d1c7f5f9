#pragma once

#include "RutinasGrilla.h"

#include <QDialog>
#include <QList>
#include <QPair>

class BrowseGrid;
class QLabel;
class QPushButton;

// "Consulta Facturas de Crédito": the issued credit invoices of a customer (ParametrosTexto[0]),
// those of one invoice when ParametrosTexto[1] names it, of which one or several are chosen to
// be received on a receipt. On acceptance Encontrado is true and CodigoConsulta holds them in
// the order chosen, 14 characters each (code 2, number 12); cancelled, it is empty.
class FRMConsultaFC final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsultaFC(QWidget *padre = nullptr);
    ~FRMConsultaFC() override;

    // The answer for a list of (code, number) chosen.
    static QString Respuesta(const QList<QPair<QString, QString>> &elegidas);

    void Aceptar();
    void Cancelar();
    // The current row added to those chosen, and accepted; a message when there is none.
    void ElijoConDobleClic();

    BrowseGrid *Table1() const { return m_tabla; }

protected:
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    EstadoGrilla m_estado;
    BrowseGrid *m_tabla;
    QLabel *m_etiqueta;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
