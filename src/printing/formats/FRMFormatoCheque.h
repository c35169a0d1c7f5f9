#pragma once

#include "DisenadorFormato.h"
#include "ModeloCheque.h"

class LienzoFormato;
class ReglaLienzo;
class QLineEdit;
class QMenu;

// "Formato de Cheques": the cheque print formats (models) of the company, listed, created,
// copied, changed and deleted; a model is laid out on a grid of 132 columns by 24 lines.
class FRMFormatoCheque final : public DisenadorFormato
{
    Q_OBJECT

public:
    explicit FRMFormatoCheque(QWidget *padre = nullptr);
    ~FRMFormatoCheque() override;

    LienzoFormato *Lienzo() const { return m_lienzo; }
    ReglaLienzo *ReglaHorizontal() const { return m_reglaHorizontal; }
    ReglaLienzo *ReglaVertical() const { return m_reglaVertical; }
    DisenoCheque::ModeloCheque &Modelo() { return m_modelo; }

    void Modificar() override;
    void Eliminar() override;
    bool Aceptar() override;
    void Cancelar() override;
    // A command of the sheet's menu at a cell: "NA" or "NN" + the item's number in the
    // alphanumeric or numeric list, "C" copy, "E" delete, "M" properties, "7" align, "DD",
    // "DI", "DA", "DB" shift, "10" grid, "11" borders, "12" colours.
    void Procesar(const QString &comando, int linea = 1, int columna = 1);
    // The sheet's menu as it would show at a cell, its actions carrying their commands.
    QMenu *ArmoMenu(QWidget *padre);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void refrescoLista() override;
    void entroEdicion() override;
    bool controloCodigo(QString &codigo) override;
    void blanqueoModelo() override;
    void cargoCopia(const QString &origen) override;
    void colocoTodo();
    void colocoNuevo(const DisenoFormato::ElementoFormato &e);

    DisenoCheque::ModeloCheque m_modelo;
    QStringList m_alfanumericos;
    QStringList m_numericos;
    QString m_descripcion;
    QLineEdit *m_formato;
    QLineEdit *m_nombre;
    LienzoFormato *m_lienzo;
    ReglaLienzo *m_reglaHorizontal = nullptr;
    ReglaLienzo *m_reglaVertical = nullptr;
};
